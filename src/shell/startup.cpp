#include "shell/startup.h"

#include <algorithm>

#include "chem/davies.h"
#include "cyclic/windowcyclic.h"
#include "cyclic/windowedata.h"
#include "platform/system.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "windows/acidbase/windowka.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"
#include "windows/metalligand/windowkf.h"
#include "windows/precipitation/windowks.h"
#include "windows/misc/updatecheck.h"
#include "windows/misc/windowcolor.h"
#include "windows/misc/windowdownload.h"
#include "windows/misc/windowintro.h"
#include "windows/misc/windowmessage.h"
#include "windows/misc/windowpreferences.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/pourbaix/windowp.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/options/windowtitle.h"
#include "windows/redox/windowe.h"
#include "windows/redoxtitration/windowr.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace shell {

void registerWindows() {
  registerDialogAccessor(DialogKind::Message, [] { return WindowMessage::instance(); });
  registerDialogAccessor(DialogKind::Intro, [] { return WindowIntro::instance(); });
  windows::registerAccessor<WindowKa>();
  windows::registerAccessor<WindowAlpha>();
  windows::registerAccessor<WindowBufferKf>();
  windows::registerAccessor<WindowKf>();
  windows::registerAccessor<WindowKs>();
  windows::registerAccessor<WindowP>();
  windows::registerAccessor<WindowPreferences>();
  windows::registerAccessor<WindowColor>();
  windows::registerAccessor<WindowDownload>();
  windows::registerAccessor<WindowTitle>();
  windows::registerAccessor<WindowIndicator>();
  windows::registerAccessor<WindowDavies>();
  windows::registerAccessor<WindowBaseSaturation>();
  windows::registerAccessor<WindowE>();
  windows::registerAccessor<WindowK>();
  windows::registerAccessor<WindowFraction>();
  windows::registerAccessor<WindowCyclic>();
  windows::registerAccessor<WindowEData>();
  windows::registerAccessor<WindowR>();
  plot::setMainWindowLink({Module1::screen, [] { Window1::instance()->Refresh(); }, definitionPicture});
  shell::commands::setOutputHandlers(Module1::saveplotpng, Module1::saveplotpdf, Module1::printer);
  shell::commands::setAboutHandlers(updates::configuredAddress, WindowIntro::showAbout);
}

void openingEvent() {
  Module1::reset();
  for (int i = 0; i <= Module1::mytitle.upper(); ++i) Module1::mytitle(i) = QString();
  Module1::no = 1;
  Module1::davies(Module1::no);

  Window1* w = Window1::instance();
  const int limit = platform::firstDisplaySize().width() - 400;
  if (w->Width() > limit) {
    const int width = std::max(limit, 320);
    w->setWidth(width);
    w->setHeight(std::max(width * 3 / 4, 240));
  }
  Module1::screen();
  w->hide();
  Module1::about();
}

}  // namespace shell
