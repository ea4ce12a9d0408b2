#pragma once
// The users administration window: the users list, the profiles with their
// rights and the assignment of users to profiles, one page at a time under
// one tab of three displays, each a picture button with its hint as in the
// main window's strip. It opens only for an administrator who has just
// typed his password again, and only while it is shown.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TAffichage;
class TGroupeDeTravailVT;
class TOnglet;
class TPasswordDlgSkinee;
class TQLbsSkinButton;
class TQLControleOngletsEtAffichages;
class TQLFlatBoutonImage;
class TQLPanelArrondi;
class TQLSkinListe;
class TQLSkinPanelTitre;

// The displays of the window, by code.
inline constexpr const char* PageListeUtilisateurs = "LST_UTIL";
inline constexpr const char* PageProfilsUtilisateurs = "LST_PRF_UTIL";
inline constexpr const char* PageAffectationUtilisateurs = "AFF_UTL";

// A page of the window: it learns, once placed in the window, whether the
// administrator who opened it is the supervisor, and rebuilds itself when
// the window asks.
class TPageAdministration : public QWidget {
  Q_OBJECT
 public:
  explicit TPageAdministration(QWidget* parent = nullptr);
  virtual void Actualiser() = 0;
  bool AdministrateurEstSuperviseur() const noexcept { return superviseur_; }
  void SetAdministrateurEstSuperviseur(bool superviseur) { superviseur_ = superviseur; }

 protected:
  bool event(QEvent* e) override;
  // A title band of the page's own.
  TQLSkinPanelTitre* NouveauTitre(const QString& texte);

 private:
  bool superviseur_ = false;
};

class TFicheAdministrationUtilisateurs : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // administrateur: the users-table number of the administrator who opens it.
  explicit TFicheAdministrationUtilisateurs(uint32_t administrateur, QWidget* parent = nullptr);
  ~TFicheAdministrationUtilisateurs() override;
  uint32_t Administrateur() const noexcept { return administrateur_; }
  // The administrator's stored login.
  std::string LoginAdministrateur() const;
  // Rebuilds the current page; a failure is ignored.
  void Actualiser();

  TQLControleOngletsEtAffichages* ControleOnglets() const { return onglets_; }
  TOnglet* OngletUtilisateurs() const { return onglet_; }
  // The display shown and its page (null before the first).
  TAffichage* AffichageCourant() const;
  QWidget* Page() const { return page_; }
  // The button of a display in the strip, once the strip has placed it.
  TQLFlatBoutonImage* BoutonAffichage(const char* code) const;
  TQLbsSkinButton* BtnFermer() const { return fermer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ActiverAffichage(TAffichage* affichage);
  void Placer();
  uint32_t administrateur_;
  std::unique_ptr<TGroupeDeTravailVT> groupe_;
  TOnglet* onglet_ = nullptr;
  TQLControleOngletsEtAffichages* onglets_;
  QWidget* conteneur_;
  TQLPanelArrondi* arrondi_;
  QWidget* page_ = nullptr;
  TQLbsSkinButton* fermer_;
};

// Asks the current user's password again (his code locked), then shows the
// window modally on the users list. False when he is not an administrator,
// cancels or fails three times. `preparer` may hook the dialog and the
// window before they show (tests).
struct TPreparationAdministration {
  std::function<void(TPasswordDlgSkinee&)> Dialogue;
  std::function<void(TFicheAdministrationUtilisateurs&)> Fenetre;
};
bool OuvrirAdministrationUtilisateurs(QWidget* parent = nullptr, const TPreparationAdministration& preparer = {});

// Registers the three pages under their display codes (at start).
void EnregistrerPagesAdministration();

}  // namespace vt
