#pragma once
// Spelling of letters through hunspell with the French dictionary of the
// system. Merge tags are never words: they are passed over whole.

#include <QString>
#include <memory>
#include <vector>

class QTextEdit;
class QWidget;

namespace vt {

class TCorrecteur {
 public:
  // The program's one checker; unusable (Disponible false) without the
  // dictionary.
  static TCorrecteur& Partage();
  explicit TCorrecteur(const QString& dictionnaire);
  ~TCorrecteur();
  bool Disponible() const noexcept { return handle_ != nullptr; }
  bool Correct(const QString& mot) const;
  std::vector<QString> Suggestions(const QString& mot) const;
  // The first word from `depuis` on that is not known, as [debut, fin);
  // false when none is left.
  bool ProchaineFaute(const QString& texte, int depuis, int& debut, int& fin) const;
  // An interactive pass over the whole text from its start: each unknown
  // word is selected and offered for replacement. Answers the words changed.
  int Verifier(QTextEdit& editeur, QWidget* parent);

 private:
  void* handle_ = nullptr;
};

}  // namespace vt
