#include "shell/startup.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "chem/davies.h"
#include "platform/system.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/resources.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "windows/acidbase/windowka.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"
#include "windows/metalligand/windowkf.h"
#include "windows/misc/updatecheck.h"
#include "windows/misc/windowcolor.h"
#include "windows/misc/windowdownload.h"
#include "windows/misc/windowintro.h"
#include "windows/misc/windowmessage.h"
#include "windows/misc/windowpreferences.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/options/windowtitle.h"
#include "windows/pourbaix/windowp.h"
#include "windows/precipitation/windowks.h"
#include "windows/redox/windowe.h"
#include "windows/redoxtitration/windowr.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace shell {

namespace {

std::optional<int> mainSliderValue() {
  if (!Window1::exists()) return std::nullopt;
  return Window1::instance()->Slider1()->value();
}

std::optional<int> mainWidth() {
  if (!Window1::exists()) return std::nullopt;
  return Window1::instance()->Width();
}

void placeTimeSlider(const plot::TimeSlider& s) {
  if (!Window1::exists()) return;
  QSlider* slider = Window1::instance()->Slider1();
  QLabel* label = Window1::instance()->Label1();
  {
    // The paint keeps the value within the range itself; moving it here
    // must not start another paint.
    const QSignalBlocker block(slider);
    slider->setGeometry(s.left, s.top, s.width, slider->height());
    slider->setMaximum(s.steps);
    slider->setMinimum(0);
    slider->setPageStep(s.stride);
    slider->setSingleStep(s.stride);
  }
  label->setGeometry(s.left, s.top + slider->height(), s.width, label->height());
  label->setText(s.label);
}

// What the plots and the output reach of the main window and the windows
// around it.
plot::MainWindowLink mainWindowLink() {
  plot::MainWindowLink link;
  link.screenMetrics = Module1::screen;
  link.refresh = [] { Window1::instance()->Refresh(); };
  link.definitionPicture = definitionPicture;
  link.sliderValue = mainSliderValue;
  link.width = mainWidth;
  link.placeSlider = placeTimeSlider;
  link.dataTable = [](cyclic::Table rows) {
    if (WindowEData* w = WindowEData::ifOpen()) w->setTable(std::move(rows));
  };
  link.speciesCaptions = [](const std::array<QString, 3>& captions) {
    if (WindowCyclic* w = WindowCyclic::ifOpen()) w->setSpeciesCaptions(captions);
  };
  return link;
}

}  // namespace

void registerWindows() {
  types::connectLayers();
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
  plot::setMainWindowLink(mainWindowLink());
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
