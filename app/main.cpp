// The game's entry point: the application, Qt's own Russian texts, and the main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/main/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.veskor.Veskor"));

    // The game speaks Russian whatever the desktop's language, Qt's own buttons included.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    veskor::Form1 form1;
    form1.show();
    return app.exec();
}
