#pragma once
// The users administration window: the users list, the profiles with their
// rights and the assignment of users to profiles, one page at a time under
// one tab of three displays. It opens only for an administrator who has just
// typed his password again, and only while it is shown.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "screens/settings/pages/FicheOnglets.h"

namespace vt {

class TPasswordDlgSkinee;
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

class TFicheAdministrationUtilisateurs : public TFicheOnglets {
  Q_OBJECT
 public:
  // administrateur: the users-table number of the administrator who opens it.
  explicit TFicheAdministrationUtilisateurs(uint32_t administrateur, QWidget* parent = nullptr);
  uint32_t Administrateur() const noexcept { return administrateur_; }
  // The administrator's stored login.
  std::string LoginAdministrateur() const;
  // Rebuilds the current page; a failure is ignored.
  void Actualiser();

 private:
  uint32_t administrateur_;
};

// The window's tree: one tab of three displays, built on first use.
TArbreOnglets& OngletsAdministration();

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
