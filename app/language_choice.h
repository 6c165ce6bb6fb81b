// Which of the program's catalogues a user's language settings pick, by the
// rules GNU gettext follows, so that the window and the toolkit's own texts
// (a message box's button) speak the same language.
#ifndef APP_LANGUAGE_CHOICE_H
#define APP_LANGUAGE_CHOICE_H

#include <wx/arrstr.h>
#include <wx/string.h>

namespace language
{

// The languages a user asks for, most wanted first, from a gettext-style
// setting: the colon-separated LANGUAGE list, unless the locale that the
// C library uses for messages is "C" or "POSIX", which means untranslated
// text; without a list, the messages locale itself.
wxArrayString PreferredLanguages(const wxString& languageList, const wxString& messagesLocale);

// The catalogue for the first preferred language that one is written for:
// "de_AT.UTF-8" takes "de", "pt_PT" "pt" (not "pt_BR"), "zh_SG" "zh_CN".
// An English entry, or none that matches, means the texts as written: "".
wxString ChooseCatalogue(const wxArrayString& preferred, const wxArrayString& available);

// Whether a language is written from right to left (Arabic, Hebrew...).
bool IsRightToLeft(const wxString& language);

} // namespace language

#endif // APP_LANGUAGE_CHOICE_H
