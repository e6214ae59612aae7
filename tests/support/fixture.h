#pragma once
// Common test set-up: every test starts from the start-up state of the
// shared module, with a dialog script that fails the test on any dialog it
// did not expect, and ends with everything it may have changed put back:
// every window closed or hidden, the main window at its first size and
// place, the menus unmarked, the environment and the C locale as they were.
// So the suite passes in one process and in any order.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/dialogs.h"

namespace testing_support {

class TarvoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Messages shown since the last call; each test must take what it expects.
  QStringList takeMessages() { return script->takeMessages(); }
  // Runs queued events (deferred closes, queued messages, repaints).
  static void pump();

  std::unique_ptr<platform::DialogScript> script;

 private:
  QStringList environment_;
  std::string locale_;
};

// Closes every program dialog and deletes it.
void closeAllDialogs();
// Folder for files written by tests (pictures a person can open).
QString outputDir();

}  // namespace testing_support
