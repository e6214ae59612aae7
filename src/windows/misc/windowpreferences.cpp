#include "windows/misc/windowpreferences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/application.h"
#include "platform/radioset.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "plot/metrics.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "shell/placement.h"
#include "shell/resources.h"
#include "windows/common/formcontrols.h"
#include "windows/common/inputwindow.h"
#include "windows/common/mainwindow.h"
#include "windows/common/notifier.h"
#include "windows/misc/windowcolor.h"

using windows::makeButton;
using windows::makeCheck;
using windows::makeLabel;

namespace {

constexpr std::array<WindowPreferences::SizeRow, 9> kSizeRows = {{
    {"640x480 (16:12)", 640, 480},
    {"800x600 (16:12)", 800, 600},
    {"1024x768 (16:12)*", 1024, 768},
    {"1200x800 (16:10)", 1200, 800},
    {"1440x900 (16:10)", 1440, 900},
    {"1280x720 (16:9)", 1280, 720},
    {"1920x1080 (16:9)", 1920, 1080},
    {"1200x600 (16:8)", 1200, 600},
    {"non-standard", 0, 0},
}};
constexpr int kNonStandard = 8;

// A group box with a bold caption; its controls keep the normal weight.
QGroupBox* makeGroup(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(x, y, w, h);
  windows::setBold(box);
  return box;
}

void plainWeight(QWidget* w) {
  QFont font = w->font();
  font.setBold(false);
  w->setFont(font);
}

// The greyed "default" hints and captions: black text, grey when disabled.
QLabel* makeDisabledLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), x, y, w, h, true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  label->setPalette(palette);
  label->setWordWrap(true);
  label->setEnabled(false);
  plainWeight(label);
  return label;
}

// Member `index` of a radio array inside `box`, placed in window
// coordinates like every control of the layout.
QRadioButton* makeRadio(QGroupBox* box, const char* name, int index, const char* text, int x, int y, int w,
                        int h) {
  auto* radio = new QRadioButton(QString::fromLatin1(text), box);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setProperty("index", index);
  radio->setGeometry(x - box->x(), y - box->y(), w, h);
  radio->setFocusPolicy(Qt::ClickFocus);
  plainWeight(radio);
  return radio;
}

template <size_t N>
void addAll(platform::RadioSet* set, const std::array<QRadioButton*, N>& members) {
  for (size_t i = 0; i < N; ++i) set->add(members[i], static_cast<int>(i));
}

}  // namespace

const std::array<WindowPreferences::SizeRow, 9>& WindowPreferences::sizeRows() { return kSizeRows; }

int WindowPreferences::sizeRowFor(int width, int height) {
  if (width == 1200) return height == 600 ? 7 : 3;
  for (int r = 0; r < kNonStandard; ++r)
    if (r != 7 && kSizeRows[static_cast<size_t>(r)].width == width) return r;
  return kNonStandard;
}

WindowPreferences::WindowPreferences()
    : SingleDialog(kKind, kOpenFlag, QStringLiteral("Settings Preferences"), kWidth, kHeight) {
  createControls();
  connectHandlers();
}

void WindowPreferences::createControls() {
  // In the layout's order, so that overlapping controls stack as designed.
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 206, 319, 60, 20, true);
  PushButton1->setDefault(true);

  GroupBox1 = makeGroup(this, "GroupBox1", "Line thickness", 9, 5, 257, 64);
  StaticText3 = makeDisabledLabel(GroupBox1, "StaticText3", "default", 64 - 9, 49 - 5, 59, 20);
  const char* thicknessText[5] = {"1", "2", "3", "4", "5"};
  const int thicknessLeft[5] = {15, 66, 117, 168, 220};
  for (int i = 0; i < 5; ++i)
    RadioButton1[static_cast<size_t>(i)] =
        makeRadio(GroupBox1, "RadioButton1", i, thicknessText[i], thicknessLeft[i], 29, 32, 20);

  GroupBox2 = makeGroup(this, "GroupBox2", "Font size", 9, 74, 257, 64);
  StaticText4 = makeDisabledLabel(GroupBox2, "StaticText4", "default", 108 - 9, 118 - 74, 59, 20);
  struct Member {
    int index;
    const char* text;
    int left;
    int width;
  };
  // "-2" comes last, as the layout creates it.
  const Member fontMembers[5] = {{1, "-1", 63, 43}, {2, "+0", 112, 50}, {3, "+1", 160, 45}, {4, "+2", 209, 43},
                                 {0, "-2", 15, 43}};
  for (const Member& m : fontMembers)
    RadioButton2[static_cast<size_t>(m.index)] =
        makeRadio(GroupBox2, "RadioButton2", m.index, m.text, m.left, 98, m.width, 20);

  GroupBox3 = makeGroup(this, "GroupBox3", "Plotting resolution", 9, 143, 257, 64);
  StaticText5 = makeDisabledLabel(GroupBox3, "StaticText5", "default", 64 - 9, 187 - 143, 59, 20);
  Label1 = makeDisabledLabel(GroupBox3, "Label1", "default", 64 - 9, 187 - 143, 59, 20);
  const Member resolutionMembers[5] = {{0, "-1", 15, 43}, {1, "+0", 63, 50}, {2, "+1", 112, 45}, {3, "+2", 160, 43},
                                       {4, "+3", 209, 43}};
  for (const Member& m : resolutionMembers)
    RadioButton3[static_cast<size_t>(m.index)] =
        makeRadio(GroupBox3, "RadioButton3", m.index, m.text, m.left, 167, m.width, 20);

  // Two pixels higher than the other check boxes: its caption, centred in
  // its height, starts below the raised Color Palette button.
  CheckBoxTimestamp = makeCheck(this, "CheckBoxTimestamp", QStringLiteral("Time stamp printing"), 9, 336, 163, 22, true);
  CheckBoxTimestamp->setChecked(true);
  StaticText8 = makeDisabledLabel(this, "StaticText8", "Live Edit", 172, 311, 36, 36);
  CheckBoxTrack = makeCheck(this, "CheckBoxTrack", QStringLiteral("Track"), 210, 351, 65, 20, false);

  PopupMenu1 = new QComboBox(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setGeometry(111, 214, 150, 20);
  PopupMenu1->setFocusPolicy(Qt::ClickFocus);
  for (const SizeRow& row : kSizeRows) PopupMenu1->addItem(QString::fromLatin1(row.caption));
  PopupMenu1->setCurrentIndex(1);

  Label2 = makeDisabledLabel(this, "Label2", "Window size", 20, 215, 88, 20);
  windows::setBold(Label2);
  CheckBoxSilent = makeCheck(this, "CheckBoxSilent", QStringLiteral("Beep"), 80, 363, 65, 20, true);
  CheckBoxSilent->setChecked(true);
  PushButton2 = makeButton(this, "PushButton2", QStringLiteral("Color Palette"), 9, 310, 150, 20, true);

  Label9 = makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Debug tools:"), 9, 366, 70, 15, true);
  shell::setFontPixelSize(Label9, 10);
  LabelEnter = makeLabel(this, QStringLiteral("LabelEnter"), QStringLiteral("(keyboard = enter)"), 175, 342, 100, 15,
                         true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setEnterHint(LabelEnter);

  GroupBox4 = makeGroup(this, "GroupBox4", "Saving size times window size", 9, 240, 257, 64);
  const char* savingText[6] = {"1/2", "1", "2", "3", "4", "5"};
  const int savingLeft[6] = {15, 60, 100, 140, 180, 220};
  for (int i = 0; i < 5; ++i)
    RadioButton4[static_cast<size_t>(i)] =
        makeRadio(GroupBox4, "RadioButton4", i, savingText[i], savingLeft[i], 264, 43, 20);
  Label8 = makeDisabledLabel(GroupBox4, "Label8", "default", 176 - 9, 284 - 240, 59, 20);
  RadioButton4[5] = makeRadio(GroupBox4, "RadioButton4", 5, savingText[5], savingLeft[5], 264, 43, 20);

  CheckBoxType = makeCheck(this, "CheckBoxType", QStringLiteral("Show plot type"), 143, 363, 132, 20, true);

  // The members the layout shows chosen, which the start-up values choose too.
  LineThickness = new platform::RadioSet(this);
  addAll(LineThickness, RadioButton1);
  RadioButton1[1]->setChecked(true);
  FontSize = new platform::RadioSet(this);
  addAll(FontSize, RadioButton2);
  RadioButton2[2]->setChecked(true);
  Resolution = new platform::RadioSet(this);
  addAll(Resolution, RadioButton3);
  RadioButton3[1]->setChecked(true);
  SavingSize = new platform::RadioSet(this);
  addAll(SavingSize, RadioButton4);
  RadioButton4[4]->setChecked(true);
}

void WindowPreferences::connectHandlers() {
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(LineThickness, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton1_ValueChanged(i); }));
  connect(FontSize, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton2_ValueChanged(i); }));
  connect(Resolution, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton3_ValueChanged(i); }));
  connect(SavingSize, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton4_ValueChanged(i); }));
  connect(CheckBoxTimestamp, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxTimestamp_ValueChanged(); }));
  connect(CheckBoxTrack, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxTrack_ValueChanged(); }));
  connect(CheckBoxSilent, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxSilent_ValueChanged(); }));
  connect(CheckBoxType, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxType_ValueChanged(); }));
  connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
      platform::guarded([this](int) { PopupMenu1_SelectionChanged(); }));
}

void WindowPreferences::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowPreferences.Opening"));
  for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(PushButton2),
                     static_cast<QWidget*>(PopupMenu1)})
    w->resize(w->width(), 30);
  LabelEnter->move(LabelEnter->x(), PushButton1->y() + 30);
  windowPreferencesisopen = true;

  const shell::Rect mainRect = windows::mainWindowRect();
  const QSize display = platform::firstDisplaySize();
  setLeft(shell::inputWindowLeft(mainRect, Width(), display.width()));
  setTop(shell::bottomLevelTop(mainRect, Height(), display.height()));

  // The handlers this filling raises store what the globals already hold;
  // they resize, repaint and play nothing.
  windows::FormFill fill;
  CheckBoxSilent->setChecked(ibeep);
  CheckBoxTrack->setChecked(track);
  CheckBoxType->setChecked(btype);
  CheckBoxTimestamp->setChecked(istamp == 1);
  const int row = sizeRowFor(mainRect.width, mainRect.height);
  // 1200 wide shows row 3 unless the main window is 600 high.
  PopupMenu1->setCurrentIndex(row == 7 ? 3 : row);
  if (row == 7) PopupMenu1->setCurrentIndex(7);
  // A global outside its range chooses no member (no writer produces one).
  LineThickness->select(linethickness - 1);
  FontSize->select(static_cast<int>(std::trunc(ifont * 0.5 + 2)));
  Resolution->select(ires);
  SavingSize->select(ipf);
}

void WindowPreferences::closing() {
  if (QAction* item = OptionPreferences()) item->setChecked(false);
}

void WindowPreferences::repaintPlot() {
  if (Module1::doprocess) windows::Notifier::instance().repaintPlot();
}

void WindowPreferences::PushButton1_Pressed() { Close(); }

void WindowPreferences::RadioButton1_ValueChanged(int index) {
  Module1::linethickness = index + 1;
  repaintPlot();
}

void WindowPreferences::RadioButton2_ValueChanged(int index) {
  using namespace Module1;
  ifont = 2 * index - 4;
  textfontsize = plot::textFontSize(bord, pf, ifont);
  repaintPlot();
}

void WindowPreferences::RadioButton3_ValueChanged(int index) {
  Module1::ires = index;
  repaintPlot();
}

void WindowPreferences::RadioButton4_ValueChanged(int index) {
  Module1::ipf = index;
  repaintPlot();
}

void WindowPreferences::CheckBoxTimestamp_ValueChanged() { Module1::istamp = CheckBoxTimestamp->isChecked() ? 1 : 0; }

void WindowPreferences::CheckBoxTrack_ValueChanged() { Module1::track = CheckBoxTrack->isChecked(); }

void WindowPreferences::PopupMenu1_SelectionChanged() {
  const int r = PopupMenu1->currentIndex();
  if (Module1::doprocess && r >= 0 && r < kNonStandard) {
    const SizeRow& row = kSizeRows[static_cast<size_t>(r)];
    windows::resizeMainWindow(row.width, row.height);
  }
  Module1::screen();
  repaintPlot();
}

void WindowPreferences::CheckBoxSilent_ValueChanged() {
  Module1::ibeep = CheckBoxSilent->isChecked();
  if (Module1::ibeep && Module1::doprocess)
    if (platform::Sound* beep = shell::beepMP3()) beep->play();
}

void WindowPreferences::PushButton2_Pressed() { WindowColor::instance()->Show(); }

void WindowPreferences::CheckBoxType_ValueChanged() {
  Module1::btype = CheckBoxType->isChecked();
  repaintPlot();
}
