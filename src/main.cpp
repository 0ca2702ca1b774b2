#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/FatalError.h"
#include "table/mod_PeriodicTable.h"

int main(int argc, char** argv) {
    if (!platform::PrepareApplication()) {
        return 2;
    }
    platform::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // Qt's own texts (context menus of the combo boxes) in Chinese.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&qtTexts);
    }

    mod_PeriodicTable module({QCoreApplication::applicationDirPath().toStdString(), true, {}});
    try {
        module.Start();
    } catch (const std::exception& error) {
        platform::ReportFatalError(error);
    }
    return app.exec();
}
