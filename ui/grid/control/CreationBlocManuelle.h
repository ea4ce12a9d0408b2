#pragma once
// Drawing a new block on a grid with the mouse: the user presses the left
// button in a cell and drags along the grid's time axis; the block shows under
// the pointer, grows and is created at the release. This engine turns the
// grid's mouse events into that gesture (when the drag really starts, the
// refusal cursor and the delayed reason, cancelling on a second button, on
// Escape or on a lost capture); what may start, what is made and how it
// grows belong to a derived class.

#include <QCursor>
#include <QPointer>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>

#include "foundation/object/ObjetInterfacable.h"
#include "ui/toolkit/skin/Hint.h"

class QMetaObject;
class QTimer;

namespace vt {

class TCustomGrille;

// Where the pointer is, as the derived class sees it.
struct TPositionCreation {
  int32_t X = 0, Y = 0, Ligne = 0, Colonne = 0;
  uint8_t CoteMilieu = 0;  // 0 crossed, 1 before, 2 after the middle of the cell
  bool ApresMilieu = false;
  Qt::KeyboardModifiers Shift;
};

// What TesterDebut answers.
enum : uint8_t { TD_Rien = 0, TD_Refuse = 1, TD_Accepte = 2 };

struct ICreationBlocManuelle : IInterface {
  VT_INTERFACE(ICreationBlocManuelle, "{A76DD18A-A1B2-4E4A-B5EC-9A6EF25E5246}")
  virtual void GrilleMouseDown(Qt::KeyboardModifiers shift, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                               int32_t x, int32_t y, int32_t ligne, int32_t colonne) = 0;
  virtual void GrilleMouseMove(Qt::KeyboardModifiers shift, int32_t x, int32_t y, int32_t ligne,
                               int32_t colonne) = 0;
  virtual void GrilleMouseUp(Qt::KeyboardModifiers shift, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                             int32_t x, int32_t y, int32_t ligne, int32_t colonne) = 0;
  virtual bool CreationPossible() = 0;
  virtual uint8_t TesterDebut(const TPositionCreation& position, QString& texte) = 0;
  virtual bool PeutCommencer(const TPositionCreation& position) = 0;
  virtual bool Commencer(const TPositionCreation& position) = 0;
  virtual bool Etendre(const TPositionCreation& position) = 0;
  virtual bool Terminer() = 0;
  virtual void ApresTerminer() = 0;
  virtual void Annuler() = 0;
  virtual bool EnCours() = 0;
  virtual bool Actif() = 0;
  virtual void ArreterBulle() = 0;
  virtual void SetClasseBulle(const QMetaObject* classe) = 0;
};

class TCreationBlocManuelle : public TObjetInterfacable, public ICreationBlocManuelle {
  VT_CLASSE(TCreationBlocManuelle, TObjetInterfacable)
  VT_INTERFACES(ICreationBlocManuelle)
 public:
  enum TEtat : uint8_t { Repos = 0, Arme = 1, Debut = 2, Creation = 3, Fin = 4 };

  explicit TCreationBlocManuelle(TCustomGrille* grille = nullptr);
  ~TCreationBlocManuelle() override;
  // The grid may come after the engine (the course side is made before its
  // grid exists).
  void SetGrille(TCustomGrille* grille);
  TCustomGrille* Grille() const { return garde_ ? grille_ : nullptr; }

  void GrilleMouseDown(Qt::KeyboardModifiers shift, Qt::MouseButton bouton, Qt::MouseButtons boutons, int32_t x,
                       int32_t y, int32_t ligne, int32_t colonne) override;
  void GrilleMouseMove(Qt::KeyboardModifiers shift, int32_t x, int32_t y, int32_t ligne, int32_t colonne) override;
  void GrilleMouseUp(Qt::KeyboardModifiers shift, Qt::MouseButton bouton, Qt::MouseButtons boutons, int32_t x,
                     int32_t y, int32_t ligne, int32_t colonne) override;
  void ApresTerminer() override {}
  // A derived class removes its block, then calls this.
  void Annuler() override;
  bool EnCours() override { return etat_ == Debut || etat_ == Creation || etat_ == Fin; }
  bool Actif() override { return etat_ != Repos; }
  void ArreterBulle() override;
  void SetClasseBulle(const QMetaObject* classe) override { classeBulle_ = classe; }

  // The cells a block covers from start to end: one more when the pointer is
  // past the middle of its cell or when the block would be empty.
  virtual int32_t Longueur(const TPositionCreation& position, int32_t debut, int32_t fin);

  TEtat Etat() const noexcept { return etat_; }
  bool BulleEnAttente() const;
  TQLHint* Bulle() const { return bulle_; }
  QString TexteBulle() const { return texteBulle_; }

 protected:
  // False when the pointer left the start column (row), went back before the
  // start, or the press lies on the middle line across the time axis.
  bool RenseignerPosition(Qt::KeyboardModifiers shift, int32_t x, int32_t y, int32_t ligne, int32_t colonne,
                          TPositionCreation& p) const;

 private:
  void AfficherBulle();
  void CurseurEcran(const QCursor& curseur);

  // The grid may go first; the guard says so.
  TCustomGrille* grille_ = nullptr;
  QPointer<QObject> garde_;
  TEtat etat_ = Repos;
  int32_t debutX_ = 0, debutY_ = 0, debutLigne_ = 0, debutColonne_ = 0;
  QCursor curseurSauve_;
  std::unique_ptr<QTimer> minuterie_;
  int32_t bulleX_ = 0, bulleY_ = 0;
  QString texteBulle_;
  const QMetaObject* classeBulle_ = nullptr;
  QPointer<TQLHint> bulle_;
};

}  // namespace vt
