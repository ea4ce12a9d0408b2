#pragma once
// The attachments of a mail form: the files chosen (each path once), shown
// in a read-only field as their names each followed by ";"; a double click
// selects them all, and Delete or Backspace removes every one the caret or
// the selection touches.

#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace vt {

class TChampFichiersJoints : public QObject {
 public:
  // Watches the field, which stays the form's.
  explicit TChampFichiersJoints(QLineEdit* champ);

  const std::vector<std::string>& Chemins() const noexcept { return chemins_; }
  void Ajouter(const QStringList& chemins);
  void Vider();
  // The file dialog of the mail forms, several files at once.
  void Choisir(QWidget* parent);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Afficher();
  void SupprimerTouchees();
  QLineEdit* champ_;
  std::vector<std::string> chemins_;
};

}  // namespace vt
