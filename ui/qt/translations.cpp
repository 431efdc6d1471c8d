#include "ui/qt/translations.h"

#include <QCoreApplication>

#include "base/translation.h"
#include "encoding/code_page.h"

namespace lexon {
namespace {

const QTranslator* active = nullptr;

// The plain code's texts are in the local code page; a translation that it cannot
// hold stays English rather than show characters wrongly.
std::string Translate(const char* context, const char* text) {
    const QString translated = active->translate(context, text);
    if (translated.isEmpty())
        return text;
    return Unicode2Local(translated.toStdString()).value_or(text);
}

}  // namespace

Translations::Translations(const QLocale& locale) {
    if (!program_.load(locale, "lexon", "_", ":/i18n"))
        return;
    // Qt's own texts in the same language, never in another one than the program's.
    (void)qt_.load(QLocale(program_.language()), "qtbase", "_", ":/i18n");
    active = &program_;
    SetTranslator(Translate);
}

Translations::~Translations() {
    if (active == &program_) {
        SetTranslator(nullptr);
        active = nullptr;
    }
    // The application may have ended first, and its translators with it.
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&program_);
    }
}

void Translations::InstallInApplication() {
    if (!Loaded() || installed_)
        return;
    QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    installed_ = true;
}

}  // namespace lexon
