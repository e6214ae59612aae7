// The notifier that keeps the windows in step: a change reaches the windows
// its sender names, in that order, and only while they are open; each takes
// it into its own field.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "state/module1.h"
#include "windows/common/notifier.h"
#include "windows/tables/tables_fixture.h"

using namespace Module1;
using shell::DialogKind;
using windows::Notifier;
using windows::SharedField;

namespace {

class NotifierTest : public testing_support::TablesTest {
 protected:
  // Type 17 with the metal-ligand window, the ligand-acid window, the buffer
  // window and the species table open.
  void SetUp() override {
    TablesTest::SetUp();
    chooseType(17);
    kf_ = openMetalLigand(800, 40);
    kf_->PushButton4->click();
    ka_ = WindowKa::instance();
    buffer_ = WindowBufferKf::instance();
    table_ = WindowAlpha::instance();
    // The windows whose total field took a new text, in order.
    QStringList* changed = &changed_;
    for (QLineEdit* field : {kf_->EditField1, ka_->EditField1})
      QObject::connect(field, &QLineEdit::textChanged, field,
                       [changed, field] { changed->append(field->window()->metaObject()->className()); });
  }

  WindowKf* kf_ = nullptr;
  WindowKa* ka_ = nullptr;
  WindowBufferKf* buffer_ = nullptr;
  WindowAlpha* table_ = nullptr;
  QStringList changed_;
};

TEST_F(NotifierTest, AChangeReachesTheNamedWindowsInTheirOrder) {
  // The total, which neither window passes on in a metal-ligand type, shows
  // the order: the windows follow as they are named, each once.
  struct Case {
    DialogKind first, second;
    QStringList order;
    QString text;
  } cases[] = {{DialogKind::Ka, DialogKind::Kf, {"WindowKa", "WindowKf"}, "0.2"},
               {DialogKind::Kf, DialogKind::Ka, {"WindowKf", "WindowKa"}, "0.3"},
               {DialogKind::Kf, DialogKind::Ka, {}, "0.3"}};  // equal texts write nothing
  for (const Case& c : cases) {
    changed_.clear();
    {
      const windows::FormFill fill;
      Notifier::instance().announce(SharedField::Total, no2, c.text, {c.first, c.second});
    }
    EXPECT_EQ(changed_, c.order) << c.text.toStdString();
    EXPECT_EQ(ka_->EditField1->text(), c.text);
    EXPECT_EQ(kf_->EditField1->text(), c.text);
  }
}

TEST_F(NotifierTest, AChainOfFollowersComesToRest) {
  // A window that takes the ionic strength passes it on to the windows it
  // names; a named window that already holds the text writes nothing. The
  // metal-ligand window hands what is typed in it to the species table
  // alone: the side windows take it when that window stores its series.
  const std::vector<QLineEdit*> fields = {buffer_->EditField12, kf_->EditField16, ka_->EditField13,
                                          table_->Editfield10};
  struct Case {
    DialogKind follower;
    QString text;
    std::vector<bool> reached;  // buffer, metal-ligand, acid-base, table
  } cases[] = {{DialogKind::BufferKf, "0.2", {true, true, true, true}},
               {DialogKind::Kf, "0.3", {false, true, false, true}},
               {DialogKind::Ka, "0.4", {true, true, true, true}}};
  for (const Case& c : cases) {
    std::vector<QString> before;
    int changes = 0;
    std::vector<QMetaObject::Connection> counted;
    for (QLineEdit* field : fields) {
      before.push_back(field->text());
      counted.push_back(QObject::connect(field, &QLineEdit::textChanged, [&changes] { ++changes; }));
    }
    {
      const windows::FormFill fill;
      Notifier::instance().announce(SharedField::IonicStrength, no2, c.text, {c.follower});
    }
    for (const auto& connection : counted) QObject::disconnect(connection);
    EXPECT_EQ(changes, std::count(c.reached.begin(), c.reached.end(), true)) << c.text.toStdString();
    for (size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(fields[i]->text(), c.reached[i] ? c.text : before[i])
          << c.text.toStdString() << ": " << fields[i]->window()->metaObject()->className();
  }
}

TEST_F(NotifierTest, OnlyTheNamedOpenWindowTakesTheChange) {
  // The ligand acid's pH goes to the metal-ligand window's caption alone.
  const QString kaPh = ka_->EditField11->text();
  Notifier::instance().announce(SharedField::LigandPh, no2, "9.250", {DialogKind::Kf});
  EXPECT_TRUE(kf_->StaticText10->text().contains("9.250"));
  EXPECT_EQ(ka_->EditField11->text(), kaPh);

  // A closed window takes nothing (the buffer window would have passed the
  // metal charge on to the metal-ligand window), and nothing fails for want
  // of it.
  buffer_->Close();
  ASSERT_EQ(WindowBufferKf::ifOpen(), nullptr);
  Notifier::instance().announce(SharedField::MetalCharge, no2, "+3", {DialogKind::BufferKf});
  EXPECT_NE(kf_->EditField14->text(), "+3");
}

TEST_F(NotifierTest, TheBufferWindowsNoteInTheAcidWindowFollowsItsOpenAndClose) {
  // Opened beside the acid-base window, the buffer window controls its pH;
  // once it closes, the note goes.
  EXPECT_TRUE(visible(ka_, ka_->Label10));
  buffer_->Close();
  EXPECT_FALSE(visible(ka_, ka_->Label10));
}

}  // namespace
