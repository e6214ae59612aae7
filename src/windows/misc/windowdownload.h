#pragma once
// The update window: compares the running version with the version file in
// the program's web folder and offers the newer release's archive, which it
// downloads to the Desktop and opens.
//
// The version request starts when the window opens and answers later; the
// window stays usable meanwhile and can be closed (which drops the request).
// A running download shows its progress, keeps Download disabled, reports a
// failure in StaticText2, and is aborted (its partial file removed) when
// the window closes.

#include "shell/dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace updates {
class ArchiveDownload;
class VersionCheck;
struct UpdateOutcome;
}  // namespace updates

class WindowDownload : public shell::SingleDialog<WindowDownload> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Download;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 200;

  // The open window, or a new one, whose opening starts the version check.
  // Time-outs of the windows opened afterwards, in milliseconds; 0 keeps the
  // connection's own (30 s for the version, 60 s between pieces of the
  // archive). Tests shorten them.
  static void setTimeouts(int versionMs, int downloadMs);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();

  // --- controls
  QProgressBar* ProgressBar1;  // download progress in percent, busy while the size is unknown
  QLabel* StaticText2;         // "Downloading to desktop...", or why the download failed
  QLabel* StaticText1;         // the running version, then the outcome of the check
  QPushButton* PushButton1;    // "Close", "Later" when a newer version is offered
  QPushButton* PushButton2;    // "Download", the default button; shown for a newer version
  QLabel* StaticText3;         // the program's name
  QLineEdit* EditField1;       // the web folder's address, never read back
  QLabel* Label1;              // the program's two-line credit

  updates::VersionCheck* Checker;
  updates::ArchiveDownload* FileDownloader;

 protected:
  void opening() override;
  void closing() override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowDownload();
  void showOutcome(const updates::UpdateOutcome& outcome);
  void showProgress(int percent);
  void downloadFailed(const QString& message);
};
