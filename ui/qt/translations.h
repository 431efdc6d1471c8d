// The program in the user's language: its own texts (translations/*.ts) and Qt's for
// the standard buttons and menus, both built into the program.
// The English texts need no file: they are the program's own.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace lexon {

class Translations {
  public:
    // Loads the translations for `locale` (the user's, by default) and hands them to
    // the plain code's Tr at once: the command line is answered before the application
    // exists. Only one object may exist at a time.
    explicit Translations(const QLocale& locale = QLocale::system());
    // Takes them back from Tr and from the application.
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Hands them to the application too, for the widgets' texts; needs one to exist.
    void InstallInApplication();

    // Whether a translation of the program's texts was found for the locale.
    bool Loaded() const { return !program_.isEmpty(); }

  private:
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

}  // namespace lexon
