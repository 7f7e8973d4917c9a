/*
 * Runs tools/layout.sh under bash on a test main folder, with ORVALIS_EPHE_DIR pointed at
 * <root>/.none, and returns true only if the script ends normally with exit code zero.
 */
#include "layout_folder.h"

#include <QProcess>
#include <QProcessEnvironment>

bool Lay_Out_Main_Folder(const TTestMainFolder& folder) {
  QProcess layout;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString none = folder.Root() + QStringLiteral("/.none");  // no build, no ephemeris
  env.insert(QStringLiteral("ORVALIS_EPHE_DIR"), none);
  layout.setProcessEnvironment(env);
  layout.start(QStringLiteral("bash"), {QStringLiteral(ORVALIS_SOURCE_DIR "/tools/layout.sh"),
                                         QStringLiteral(ORVALIS_SOURCE_DIR), none, folder.Root()});
  // A timeout of -1 waits for the script with no time limit.
  return layout.waitForFinished(-1) && layout.exitStatus() == QProcess::NormalExit && layout.exitCode() == 0;
}
