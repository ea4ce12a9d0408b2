/*
 * Runs mail merges from the displayed list or from the main menu. An action creates its
 * TInfosPublipostage with CreerInfos, Executer prepares it and checks that it has blocks, and the
 * virtual Lancer opens the matching screen. TPortPublipostage is shared by all of this: a member
 * that is set replaces the computation or screen used here, so its fields are tested before each
 * call. Availability is a separate question, answered through PublipostageOffert, and Executer
 * does not ask it.
 */
#include "messaging/merge/ActionsPublipostage.h"

#include <algorithm>

#include "base/users/Sessions.h"
#include "data/commun/GenresListes.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/object/InstanceStatique.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "messaging/merge/FicheImpressionEtiquette.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/DonneesPublipostage.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Port, TPortPublipostage)

void Informer(const std::string& texte) {
  if (Port().Informer)
    Port().Informer(texte);
  else
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

// The current list's display is the one of the action's composition.
TDonneesPublipostage DonneesDeLaListeCourante(const QObject* action) {
  // The composition is looked for as the action's direct parent. A null action, or one with
  // another parent, gives the data without the teachers.
  const auto* composition = action ? qobject_cast<const TCompositionAffichage*>(action->parent()) : nullptr;
  return DonneesListeAffichee(AffichageListeCourant(),
                              composition && composition->Affichage().Nom() == "INTERVENANT");
}

// The student index puts the visible students first: one read tells
// whether any is visible, whatever the number of students.
bool UnEleveVisible() {
  // Rank 1 of this index is enough, but its Visible flag must still be tested: when no student is
  // visible, an invisible one comes first.
  TypeEleveXi e;
  return XiEleve && XiNombre(XiEleve) > 0 && XiLireRang(XiEleve, IndexEleveVisible, 1, &e) && e.Visible;
}

// Some diploma (room, on the rooms list) has a teacher over the year, its
// parts' teachers included: the walk stops at the first.
bool UnIntervenantAContacter() {
  // Without a current list the search runs on the diplomas, as for a list other than the rooms.
  IAffichageListe* liste = AffichageListeCourant();
  const auto genre = TypeGenreRessource(
      liste && liste->GenreListe() == GenreListeSalles ? TypeGenreRessource::Salle : TypeGenreRessource::Classe);
  TCardinalDynArray ressources;
  TRessource::RessourcesDuGenre(genre, ressources);
  // A resource's parts count with it unless the list shows them as rows.
  const bool parties = !ListeDeployee(uint8_t(liste ? liste->GenreListe() : 0));
  return std::any_of(ressources.begin(), ressources.end(),
                     [parties](uint32_t r) { return !EnseignantsDesCours(r, parties).empty(); });
}

// A room whose manager has an e-mail address: the walk stops at the first.
bool UnResponsableDeSalleAUnEmail() {
  TCardinalDynArray salles;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Salle, salles);
  return std::any_of(salles.begin(), salles.end(), [](uint32_t salle) {
    TypeRessourceXi r;
    return TRessource::Lire(salle, r) && !r.salle.EmailResponsable().Texte().empty();
  });
}

// A command of the main menu: the run of the action on a merge of its
// class; nobody to address is said rather than passed over in silence.
bool LancerDepuisLeMenu(TQLActionPublipostage& action) {
  // The merge is created here rather than inside Executer so that its block count can still be
  // read after a failed run. No block means nobody to address and is announced; a run with blocks
  // that returns false was not ended by OK and stays silent.
  std::unique_ptr<TInfosPublipostage> infos = action.CreerInfos();
  if (action.Executer(infos.get())) return true;
  if (infos->NombreBlocs() == 0) Informer(EcrPublipostageAucunDestinataire);
  return false;
}

// Ties a class name to a factory for Action. The new action receives proprietaire as its QObject
// parent, which then frees it.
template <class Action>
void Enregistrer(const char* classe) {
  EnregistrerActionPublipostage(classe, [](QObject* proprietaire, const std::string& classeInfos,
                                           const std::vector<uint32_t>& donnees) -> QObject* {
    return new Action(proprietaire, classeInfos, TCardinalDynArray(donnees.begin(), donnees.end()));
  });
}

}  // namespace

TPortPublipostage& PortPublipostage() { return Port(); }

bool GestionParEleves() { return PortRessources().GestionParEleves && PortRessources().GestionParEleves(); }

// The genre is tested first, so the port is not asked about other lists; an unset port gives
// false.
bool ListeDeployee(uint8_t genreListe) {
  const auto& port = PortPublipostage().ListeDeployee;
  return (genreListe == GenreListeDiplomes || genreListe == GenreListeGroupes || genreListe == GenreListeSalles) &&
         port && port(genreListe);
}

TDonneesPublipostage DonneesListeAffichee(IAffichageListe* liste, bool intervenants) {
  if (!liste) return {};
  const auto genre = uint8_t(liste->GenreListe());
  const bool deployee = ListeDeployee(genre);
  TPortDonneesPublipostage port;
  // Scope 0 is the selection, read from the display; other scopes go to LignesDeLaPortee. The
  // lambda holds liste as a plain pointer, so the display must outlive each use of it.
  port.Lignes = [liste, deployee](uint8_t genreListe, int32_t portee) {
    if (portee != 0) return LignesDeLaPortee(genreListe, deployee, portee);
    TCardinalDynArray lignes;
    // A selected item that ElementDeLaListe turns into 0 has no element and is skipped, so the
    // result can be shorter than the selection.
    for (uint32_t item : liste->LireSelection())
      if (uint32_t element = ElementDeLaListe(genreListe, item)) lignes.push_back(element);
    return lignes;
  };
  return CalculerDonneesPublipostage(genre, deployee, intervenants, port);
}

TQLActionPublipostage::TQLActionPublipostage(QObject* parent, std::string classeInfos, TCardinalDynArray genresCibles)
    : TQLAction(parent), classeInfos_(std::move(classeInfos)), genresCibles_(std::move(genresCibles)) {}

bool TQLActionPublipostage::Cible(uint32_t code) const {
  return std::find(genresCibles_.begin(), genresCibles_.end(), code) != genresCibles_.end();
}

// Only the course class name is compared; any other name gives a list merge. The data are taken
// from the list at this moment, so a later change of selection needs a new merge.
std::unique_ptr<TInfosPublipostage> TQLActionPublipostage::CreerInfos() const {
  if (classeInfos_ == ClasseInfosPublipostageCours) return std::make_unique<TInfosPublipostageVTCours>();
  const auto& donnees = Port().DonneesListeCourante;
  return std::make_unique<TInfosPublipostageVTListe>(donnees ? donnees() : DonneesDeLaListeCourante(this));
}

// Preparer must run before NombreBlocs is read, and EstSMS is set before Lancer so that the screen
// can see it. A merge created here is freed on return, so Lancer must not keep a reference to it.
bool TQLActionPublipostage::Executer(TInfosPublipostage* infos) {
  std::unique_ptr<TInfosPublipostage> propre;
  if (!infos) {
    propre = CreerInfos();
    infos = propre.get();
  }
  infos->Preparer();
  infos->EstSMS = EstSMS();
  return infos->NombreBlocs() > 0 && Lancer(*infos);
}

bool PublipostageAutorise() { return ModeConnexion() != MC_Consultation; }

// The targets add up: codes 0 and 1 together need both a visible student and a teacher, and either
// one missing gives false. An action without targets passes, as does a code other than these
// three.
bool DestinatairesPublipostageDisponibles(const TQLActionPublipostage& action) {
  if (action.Cible(CibleEtudiants) && !(GestionParEleves() && UnEleveVisible())) return false;
  if (action.Cible(CibleIntervenants)) {
    const auto& intervenants = Port().IntervenantsAContacter;
    if (!(intervenants ? intervenants() : UnIntervenantAContacter())) return false;
  }
  if (action.Cible(CibleResponsablesSalles) && !UnResponsableDeSalleAUnEmail()) return false;
  return true;
}

bool TQLActionPublipostageCourrierVT::Lancer(TInfosPublipostage& infos) {
  if (Port().OuvrirFichePublipostage) return Port().OuvrirFichePublipostage(infos);
  return OuvrirFichePublipostage(infos);
}

// Unlike letters, SMS have no built-in screen here: with the port unset the user is told and the
// run counts as not done.
bool TQLActionPublipostageSMSVT::Lancer(TInfosPublipostage& infos) {
  if (Port().OuvrirFicheSMS) return Port().OuvrirFicheSMS(infos);
  Informer(EcrPublipostageSMSIndisponible);
  return false;
}

// The port's function takes no merge, so a replacement has to find its own rows, while the default
// print definition receives infos.
bool TQLActionPublipostageEtiquette::Lancer(TInfosPublipostage& infos) {
  if (Port().ImprimerEtiquettes) return Port().ImprimerEtiquettes();
  // The merge is the screen's parameter: it prints for its rows.
  return DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "ETIQUETTE"}, &infos);
}

bool LancerPublipostageCourrier(QObject* actionCourrier) {
  auto* action = dynamic_cast<TQLActionPublipostage*>(actionCourrier);
  return action && LancerDepuisLeMenu(*action);
}

// The label action lives on the stack for the length of the run, hence its null parent: a QObject
// parent would claim to delete it too. Its merge is one of a list whatever the class of the letter
// action, from which only the targets are taken.
bool LancerPublipostageEtiquettes(QObject* actionCourrier) {
  auto* courrier = dynamic_cast<TQLActionPublipostage*>(actionCourrier);
  if (!courrier) return false;
  TQLActionPublipostageEtiquette etiquettes(nullptr, ClasseInfosPublipostageListe, courrier->GenresCibles());
  return LancerDepuisLeMenu(etiquettes);
}

bool LancerPublipostageSMS(QObject* actionSMS) {
  auto* action = dynamic_cast<TQLActionPublipostage*>(actionSMS);
  return action && LancerDepuisLeMenu(*action);
}

// A null action or one of another class gives false. The base is tested before EstDisponible,
// whose search for people to address can read its tables.
bool PublipostageOffert(QObject* action) {
  auto* a = dynamic_cast<TQLActionPublipostage*>(action);
  return a && BaseCourante() && a->EstDisponible();
}

// The names must match the ones the displays ask for. The label action is not registered, since
// LancerPublipostageEtiquettes builds it directly.
void InstallerActionsPublipostage() {
  EnregistrerFicheImpressionEtiquette();
  Enregistrer<TQLActionPublipostageCourrierVT>("TQLActionPublipostageCourrierVT");
  Enregistrer<TQLActionPublipostageSMSVT>("TQLActionPublipostageSMSVT");
}

}  // namespace vt
