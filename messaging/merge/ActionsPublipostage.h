#pragma once
// The actions that start a mail merge from a list display of the main
// window (or from the course sheet): each makes the merge information of
// its class, prepares it and, when it offers some block of people, opens
// the screen of its kind (letters, SMS, labels). A display makes its letter
// and SMS actions when it is shown and frees them with it.
//
// Target codes (GenresCibles): 0 students, 1 teachers of the displayed
// diplomas or rooms, 2 managers of the displayed rooms.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"
#include "messaging/rules/Publipostage.h"

namespace vt {

VT_TEXTE(EcrPublipostageIndisponible, "Le publipostage n'est pas disponible dans cette version.")
VT_TEXTE(EcrPublipostageAucunDestinataire, "Aucun destinataire ne correspond à votre choix.")
VT_TEXTE(EcrPublipostageSMSIndisponible, "L'envoi de SMS n'est pas disponible dans cette version.")

inline constexpr const char* ClasseInfosPublipostageListe = "TInfosPublipostageVTListe";
inline constexpr const char* ClasseInfosPublipostageCours = "TInfosPublipostageVTCours";

inline constexpr uint32_t CibleEtudiants = 0;
inline constexpr uint32_t CibleIntervenants = 1;
inline constexpr uint32_t CibleResponsablesSalles = 2;

// What the actions ask of the layers that own the merge data and the
// screens; each unset member has the default said beside it.
struct TPortPublipostage {
  // The people behind the current list per scope (the merge data); unset,
  // computed from the current list's selection and the tables.
  std::function<TDonneesPublipostage()> DonneesListeCourante;
  // Some teacher of the displayed diplomas or rooms can be addressed;
  // unset, some diploma (room) of the list has a teacher in its courses.
  std::function<bool()> IntervenantsAContacter;
  // The letter screen, run modally on a prepared merge; true when it
  // closes with OK. Unset, the merge screen (FichePublipostage.h).
  std::function<bool(TInfosPublipostage& infos)> OuvrirFichePublipostage;
  // The SMS editing screen, the same way.
  std::function<bool(TInfosPublipostage& infos)> OuvrirFicheSMS;
  // The label print screen, through the print definitions; unset, the
  // definition "SPECIAL", "ETIQUETTE" of the application.
  std::function<bool()> ImprimerEtiquettes;
  // How the planner is told; unset, an information box.
  std::function<void(const std::string& texte)> Informer;
  // Whether the list of that genre shows the parts of its rows as rows of
  // their own (the deploy switch of the diploma, group and room lists);
  // unset, it does not.
  std::function<bool(uint8_t genreListe)> ListeDeployee;
};
TPortPublipostage& PortPublipostage();
// The port's answer for the diploma, group and room lists; false for the others.
bool ListeDeployee(uint8_t genreListe);

// The base manages its students one by one.
bool GestionParEleves();

class IAffichageListe;
// The people behind a list shown: its selected rows (the display links of
// the resource lists turned into their resources), the extracted and all
// rows from the tables; with intervenants, the teachers of its diplomas or
// rooms. The detail list is not read (none), nor the list's parts.
TDonneesPublipostage DonneesListeAffichee(IAffichageListe* liste, bool intervenants);

class TQLAction : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual bool EstVisible() const { return true; }
  virtual bool EstDisponible() const { return true; }
  virtual bool Executer(TInfosPublipostage* infos) = 0;
};

class TQLActionPublipostage : public TQLAction {
  Q_OBJECT
 public:
  TQLActionPublipostage(QObject* parent, std::string classeInfos, TCardinalDynArray genresCibles);
  virtual bool EstSMS() const = 0;
  virtual bool EstAutorisee() const { return true; }
  virtual bool DestinatairesDisponibles() const { return true; }
  // Opens the screen of its kind on the prepared merge; true on OK.
  virtual bool Lancer(TInfosPublipostage& infos) = 0;
  bool EstDisponible() const override { return EstAutorisee() && DestinatairesDisponibles(); }
  // Without information, one of its class is made for the run and freed
  // after it; prepared, then launched when it offers a block. False, and
  // nothing shown, when it offers none.
  bool Executer(TInfosPublipostage* infos) override;
  // A new merge information of the action's class, not yet prepared.
  std::unique_ptr<TInfosPublipostage> CreerInfos() const;

  const std::string& ClasseInfos() const noexcept { return classeInfos_; }
  const TCardinalDynArray& GenresCibles() const noexcept { return genresCibles_; }
  bool Cible(uint32_t code) const;

 private:
  std::string classeInfos_;
  TCardinalDynArray genresCibles_;
};

class TQLActionPublipostageCourrier : public TQLActionPublipostage {
  Q_OBJECT
 public:
  using TQLActionPublipostage::TQLActionPublipostage;
  bool EstSMS() const override { return false; }
};

class TQLActionPublipostageSMS : public TQLActionPublipostage {
  Q_OBJECT
 public:
  using TQLActionPublipostage::TQLActionPublipostage;
  bool EstSMS() const override { return true; }
};

// Not in consultation mode, with somebody of the targets to address.
bool PublipostageAutorise();
bool DestinatairesPublipostageDisponibles(const TQLActionPublipostage& action);

class TQLActionPublipostageCourrierVT : public TQLActionPublipostageCourrier {
  Q_OBJECT
 public:
  using TQLActionPublipostageCourrier::TQLActionPublipostageCourrier;
  bool EstAutorisee() const override { return PublipostageAutorise(); }
  bool DestinatairesDisponibles() const override { return DestinatairesPublipostageDisponibles(*this); }
  bool Lancer(TInfosPublipostage& infos) override;
};

class TQLActionPublipostageSMSVT : public TQLActionPublipostageSMS {
  Q_OBJECT
 public:
  using TQLActionPublipostageSMS::TQLActionPublipostageSMS;
  bool EstAutorisee() const override { return PublipostageAutorise(); }
  bool DestinatairesDisponibles() const override { return DestinatairesPublipostageDisponibles(*this); }
  bool Lancer(TInfosPublipostage& infos) override;
};

class TQLActionPublipostageEtiquette : public TQLActionPublipostageCourrierVT {
  Q_OBJECT
 public:
  using TQLActionPublipostageCourrierVT::TQLActionPublipostageCourrierVT;
  bool Lancer(TInfosPublipostage& infos) override;
};

// The main menu's three merge commands on the current display's actions:
// letters and SMS run the display's own action, labels one made for the
// click with the letter action's targets. False when the display has no
// such action or the run ended without OK; a run that finds nobody to
// address tells the planner so.
bool LancerPublipostageCourrier(QObject* actionCourrier);
bool LancerPublipostageEtiquettes(QObject* actionCourrier);
bool LancerPublipostageSMS(QObject* actionSMS);
// The command is offered: a base is loaded and the action is available.
bool PublipostageOffert(QObject* action);

// Registers the letter and SMS action classes for the displays.
void InstallerActionsPublipostage();

}  // namespace vt
