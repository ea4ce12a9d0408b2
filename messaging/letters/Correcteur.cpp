/*
 * Finds unknown words with hunspell and leads the user through them one dialog at a time.
 * ProchaineFaute splits the text into words, skips recognised merge tags and asks Correct about
 * the rest; Verifier calls it repeatedly, moving its start position past each word handled.
 * Everything rests on one handle, null when a dictionary file is missing, and then words count as
 * correct and the pass ends at once.
 */
#include "messaging/letters/Correcteur.h"

#include <hunspell.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "foundation/text/Textes.h"
#include "messaging/rules/RubriquesCourrier.h"

namespace vt {

VT_TEXTE(FrameRichText_RS_Orthographe, "Orthographe")
VT_TEXTE(FrameRichText_RS_MotInconnu, "Mot inconnu : %s")
VT_TEXTE(FrameRichText_RS_Remplacer, "Remplacer")
VT_TEXTE(FrameRichText_RS_Ignorer, "Ignorer")
VT_TEXTE(FrameRichText_RS_DictionnaireAbsent, "Le dictionnaire français est absent : l'orthographe ne peut être vérifiée.")

namespace {
// The class stores the handle as void*, so its header does not need hunspell's.
Hunhandle* H(void* h) { return static_cast<Hunhandle*>(h); }

// Takes "aujourd'hui" or "rendez-vous" as one word, while a quote mark or dash at a word's edge
// stays outside it. The index must lie within the text.
bool DansMot(const QString& t, int i) {
  const QChar c = t[i];
  if (c.isLetter()) return true;
  // An apostrophe or hyphen between two letters belongs to the word.
  const bool lien = c == '\'' || c == QChar(0x2019) || c == '-';
  return lien && i > 0 && i + 1 < t.size() && t[i - 1].isLetter() && t[i + 1].isLetter();
}
}  // namespace

TCorrecteur& TCorrecteur::Partage() {
  // Built on the first call and kept until the program ends, so the dictionary is loaded once.
  static TCorrecteur partage("/usr/share/hunspell/fr_FR");
  return partage;
}

TCorrecteur::TCorrecteur(const QString& dictionnaire) {
  // Both the affix and the word file are required; otherwise the handle stays null.
  if (!QFile::exists(dictionnaire + ".aff") || !QFile::exists(dictionnaire + ".dic")) return;
  handle_ = Hunspell_create((dictionnaire + ".aff").toLocal8Bit().constData(),
                            (dictionnaire + ".dic").toLocal8Bit().constData());
}

TCorrecteur::~TCorrecteur() {
  if (handle_) Hunspell_destroy(H(handle_));
}

bool TCorrecteur::Correct(const QString& mot) const {
  if (!handle_) return true;
  QString m = mot;
  // The typographic apostrophe becomes the plain one before the lookup, so both spellings of
  // "l’eau" get the same answer.
  m.replace(QChar(0x2019), '\'');
  return Hunspell_spell(H(handle_), m.toUtf8().constData()) != 0;
}

std::vector<QString> TCorrecteur::Suggestions(const QString& mot) const {
  std::vector<QString> s;
  if (!handle_) return s;
  char** liste = nullptr;
  const int n = Hunspell_suggest(H(handle_), &liste, mot.toUtf8().constData());
  for (int i = 0; i < n; ++i) s.push_back(QString::fromUtf8(liste[i]));
  // The list is allocated by hunspell and must be returned to it, after the strings have been
  // copied.
  Hunspell_free_list(H(handle_), &liste, n);
  return s;
}

bool TCorrecteur::ProchaineFaute(const QString& t, int depuis, int& debut, int& fin) const {
  int i = std::max(0, depuis);
  while (i < t.size()) {
    if (t[i] == QChar(0x00AB)) {
      // A known merge tag is passed over whole.
      const int f = t.indexOf(QChar(0x00BB), i + 1);
      // A tag left open is completed with its closing mark before the test; if it is recognised,
      // the rest of the text is skipped.
      const QString balise = f < 0 ? t.mid(i) + QChar(0x00BB) : t.mid(i, f - i + 1);
      if (TBaliseIgnore::Partage().IgnorerMot(balise.toStdString())) {
        i = f < 0 ? int(t.size()) : f + 1;
        continue;
      }
    }
    // An unrecognised tag arrives here: its opening mark is passed as an ordinary character and
    // the words inside are checked.
    if (!DansMot(t, i)) {
      ++i;
      continue;
    }
    int j = i;
    while (j < t.size() && DansMot(t, j)) ++j;
    const QString mot = t.mid(i, j - i);
    if (!Correct(mot)) {
      debut = i;
      fin = j;
      return true;
    }
    i = j;
  }
  return false;
}

// The text is read again at each turn because a replacement shifts what follows. Plain text and
// document offsets match, so the word's bounds serve directly as cursor positions.
int TCorrecteur::Verifier(QTextEdit& editeur, QWidget* parent) {
  if (!handle_) return 0;
  int changes = 0;
  int position = 0;
  int debut = 0, fin = 0;
  while (ProchaineFaute(editeur.document()->toPlainText(), position, debut, fin)) {
    QTextCursor c(editeur.document());
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    editeur.setTextCursor(c);
    editeur.ensureCursorVisible();
    const QString mot = c.selectedText();
    QDialog d(parent);
    d.setWindowTitle(QString::fromStdString(FrameRichText_RS_Orthographe.Texte()));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(QString::fromStdString(FrameRichText_RS_MotInconnu.Texte()).replace("%s", mot)));
    auto* propositions = new QListWidget;
    for (const QString& s : Suggestions(mot)) propositions->addItem(s);
    if (propositions->count()) propositions->setCurrentRow(0);
    l->addWidget(propositions);
    auto* boutons = new QDialogButtonBox;
    QPushButton* remplacer = boutons->addButton(QString::fromStdString(FrameRichText_RS_Remplacer.Texte()),
                                                QDialogButtonBox::AcceptRole);
    boutons->addButton(QString::fromStdString(FrameRichText_RS_Ignorer.Texte()), QDialogButtonBox::ActionRole);
    boutons->addButton(QDialogButtonBox::Cancel);
    remplacer->setEnabled(propositions->count() > 0);
    // Stays 0 if the dialog is closed without a button, which ends the pass like Cancel.
    int choix = 0;  // 0 stop, 1 replace, 2 ignore
    QObject::connect(boutons, &QDialogButtonBox::clicked, &d, [&](QAbstractButton* b) {
      choix = b == remplacer ? 1 : boutons->buttonRole(b) == QDialogButtonBox::ActionRole ? 2 : 0;
      d.done(choix);
    });
    l->addWidget(boutons);
    d.exec();
    if (choix == 0) break;
    if (choix == 1 && propositions->currentItem()) {
      const QString nouveau = propositions->currentItem()->text();
      c.insertText(nouveau);
      ++changes;
      // Resumes after the replacement: a word at 10 replaced by 6 letters continues at 16.
      position = debut + int(nouveau.size());
    } else {
      position = fin;
    }
  }
  return changes;
}

}  // namespace vt
