#pragma once
// Builds the frames of a display: its list frame on the left and its sheet
// frame beside it, each made by the factory registered under its class name.
// The screens that implement frames register them at start; a name nobody
// registered gives an empty frame that shows the display's caption. The
// letter and SMS actions a display offers are made with it and go with it.

#include <QRect>
#include <QSize>
#include <QSplitter>
#include <functional>
#include <string>
#include <vector>

#include "ui/lists/tabs/AffichagesProduit.h"

class QObject;

namespace vt {

class TProprietes;

// The main window's size, as a sheet lays itself out by it.
enum class TClasseTaille : uint8_t { Petite, Moyenne, Grande };
TClasseTaille ClasseTailleDe(const QSize& fenetre);

// What the composer asks of a sheet frame (a QWidget that also derives from
// this). Every operation may be left as it is.
class IAffichageFiche {
 public:
  virtual ~IAffichageFiche() = default;
  // The room the sheet needs in the available area; setting `sansSeparateur`
  // keeps the list at its own width, without a splitter to drag.
  virtual QSize CalculerDimensions(TClasseTaille, const QRect& /*disponible*/, bool& /*sansSeparateur*/) {
    return {};
  }
  // Once the list is placed: the sheet places itself in `zone`.
  virtual void Disposer(TClasseTaille, const QRect& /*disponible*/, const QRect& /*zone*/) {}
  // Right after the frame was made.
  virtual void Afficher() {}
  // When the display is left, before the frame goes.
  virtual void Masquer() {}
  // With 1 right after Afficher, then with the caller's code at each refresh.
  virtual void Actualiser(int32_t /*code*/) {}
};

// What the composer, the visibility commands and the program-wide current
// list ask of a list frame (a QWidget that also derives from this).
class IAffichageListe {
 public:
  virtual ~IAffichageListe() = default;
  // The list genre: 1 subjects, 2 modules, 3 teachers, 4 diplomas, 5
  // students, 6 groups, 7 rooms, 8 courses, 9 cursus, 10 reservation
  // requests ...; 0 for none.
  virtual int32_t GenreListe() const { return 0; }
  // The record numbers of the selected rows.
  virtual std::vector<uint32_t> LireSelection() const { return {}; }
  // Selects the rows of these records again, after their rows moved.
  virtual void SelectionnerElements(const std::vector<uint32_t>& /*elements*/) {}
  // The rows shown below the fixed ones.
  virtual int32_t NombreLignesDonnees() const { return 0; }
  // The selection becomes these rows (1 for the first below the fixed ones);
  // Actualiser(true) then records it.
  virtual void SelectionnerLignes(const std::vector<int32_t>& /*lignes*/) {}
  // Reloads the content, keeping the selected rows when asked.
  virtual void Actualiser(bool /*garderSelection*/) {}
  // When it becomes the current list, and when its display is left.
  virtual void Activer() {}
  virtual void Masquer() {}
};

// The list frame of the display last composed while it stands; null when
// there is none or its frame is not a list.
IAffichageListe* AffichageListeCourant();

using TFabriqueCadre = std::function<QWidget*(QWidget* parent, TAffichage& affichage)>;
// An empty factory unregisters the class.
void EnregistrerCadre(const std::string& classe, TFabriqueCadre fabrique);
bool CadreEnregistre(const std::string& classe);

// The letters subsystem registers its mail-merge actions by class name; an
// action is made with the display's information class and values, owned by
// the composition, and goes when the display is left. Nothing registered:
// no action.
using TFabriqueActionPublipostage = std::function<QObject*(QObject* proprietaire, const std::string& classeInfos,
                                                            const std::vector<uint32_t>& donnees)>;
void EnregistrerActionPublipostage(const std::string& classe, TFabriqueActionPublipostage fabrique);

// The frames of one display, side by side.
class TCompositionAffichage : public QSplitter {
  Q_OBJECT
 public:
  TCompositionAffichage(QWidget* parent, TAffichage& affichage);
  ~TCompositionAffichage() override;
  TAffichage& Affichage() const noexcept { return affichage_; }
  QWidget* CadreListe() const noexcept { return liste_; }
  QWidget* CadreFiche() const noexcept { return fiche_; }
  IAffichageFiche* Fiche() const noexcept { return interfaceFiche_; }
  IAffichageListe* Liste() const noexcept { return interfaceListe_; }
  QObject* ActionCourrier() const noexcept { return actionCourrier_; }
  QObject* ActionSMS() const noexcept { return actionSMS_; }
  // Passes the refresh code on to the sheet.
  void Actualiser(int32_t code);
  // Lays the frames out again after their content changed (columns added
  // or removed) while the window kept its size.
  void Recomposer() { Disposer(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  TAffichage& affichage_;
  QWidget* liste_ = nullptr;
  QWidget* fiche_ = nullptr;
  IAffichageFiche* interfaceFiche_ = nullptr;
  IAffichageListe* interfaceListe_ = nullptr;
  QObject* actionCourrier_ = nullptr;
  QObject* actionSMS_ = nullptr;
  bool sansSeparateur_ = false;
};

// A new widget holding the display's frames (the caller owns it).
TCompositionAffichage* ComposerAffichage(QWidget* parent, TAffichage& affichage);

// The width the user gave a display's list is kept in the user's display
// properties under the tab's caption followed by the display's.
std::string CleLargeurListe(const TAffichage& affichage);
void EnregistrerLargeurListe(const TAffichage& affichage, TProprietes& proprietes);
// Every display of the work group takes its stored width back (0 when none);
// the shell calls it when a base is opened, with the user's display properties.
void RechargerLargeursListes(TGroupeDeTravail& groupe, const TProprietes& proprietes);
// Before the user's stream is written: the properties hold exactly the width
// of every display of the work group, so that a display gone leaves no key.
void ReconstruireLargeursListes(const TGroupeDeTravail& groupe, TProprietes& proprietes);

}  // namespace vt
