#include "screens/resources/commands/CommandesRessources.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/GenresListes.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/CommandesRessources.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/resources/rules/SuppressionRessources.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/SelectionCoches.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/TextesSelection.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ServiceRessource.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

inline const TChaineRessource CmdRes_Civilites{"SupConstCivilités2", "Civilités"};
inline const TChaineRessource CmdRes_Cursus{"SupConstCursus1", "Cursus"};
inline const TChaineRessource CmdRes_Calendriers{"SupConstCalendriers1", "Calendriers"};
inline const TChaineRessource CmdRes_Mhj{"SupConstMhj3", "Maximum d'heures par jour"};
inline const TChaineRessource CmdRes_Mhh{"SupConstMhh3", "Maximum d'heures par semaine"};
inline const TChaineRessource CmdRes_Aucune{"SupConstAucune1", "Aucune"};
inline const TChaineRessource CmdRes_Aucun{"SupConstAucun1", "Aucun"};
inline const TChaineRessource CmdRes_Matieres{"SupConstMatières2", "Matières"};

namespace {

uint8_t GenreListeActuelCmd() {
  const IAffichageListe* l = AffichageListeCourant();
  return l ? uint8_t(l->GenreListe()) : 0;
}

bool EstListeRessourcesCmd(uint8_t genre) {
  return genre == GenreListeProfesseurs || genre == GenreListeDiplomes || genre == GenreListeGroupes ||
         genre == GenreListeSalles;
}

QRect RectangleListeCouranteCmd() {
  const auto* w = dynamic_cast<const QWidget*>(AffichageListeCourant());
  return w ? RectangleControle(w) : RectangleFenetrePrincipale();
}

void AvertirCmd(const std::string& texte, const std::string& titre = {}) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}
void SousPatienceCmd(const std::function<void()>& appel) { Patienter2(SupConstTraitementEnCours.Texte(), appel); }

template <class I, class F>
bool AppliquerParServiceCmd(const TCardinalDynArray& elements, F&& appel) {
  return AppliquerParService(elements,
                             [&](TArrayOfNumero* refuses) { return AppelerServiceAvecEchecs<I>(appel, refuses); });
}

void ActualiserStandardCmd() { ActualiserAffichageCourant(true, true, true, 0); }

void ActualiserListeSeuleCmd() {
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(true);
}

TypeRessourceXi LireRessourceCmd(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

// The selected resources as the filters see them; the number of rooms asked
// decides which rooms take it.
std::vector<TRessourceCommande> DecrireRessourcesCmd(const TCardinalDynArray& ressources, uint32_t nombreSalles = 0) {
  std::vector<TRessourceCommande> d;
  d.reserve(ressources.size());
  for (uint32_t n : ressources) {
    TRessourceCommande e;
    e.Numero = n;
    e.Genre = LireRessourceCmd(n).genre;
    e.Protegee = RessourceProtegee(n);
    e.SalleDUnGroupe = e.Genre == TypeGenreRessource::Salle && EstSalleDUnGroupe(n);
    if (nombreSalles) e.NombreSallesAdmis = NombreSallesAdmis(ControleNombreSalles(n, nombreSalles));
    d.push_back(e);
  }
  return d;
}

// Warned once when the service will refuse the first resource for want of
// a right; the command goes on.
void AvertirDroitsCmd(const TCardinalDynArray& ressources) {
  if (ressources.empty()) return;
  if (AvertirDroitsRessource(LireRessourceCmd(ressources.front()).genre, DroitModifierTD(), DroitModifierDiplomes()))
    AvertirCmd(CmdRes_DroitUtilisateur.Texte(), CmdRes_ModificationImpossible.Texte());
}

// The rows of an ordered table by one of its indexes (positions from 1).
std::vector<uint32_t> ArticlesParIndexCmd(void* xi, int32_t index) {
  std::vector<uint32_t> r;
  if (!xi) return r;
  for (uint32_t rang = 1; rang <= XiNombre(xi); ++rang)
    if (const uint32_t n = XiArticleDeRang(xi, rang, index)) r.push_back(n);
  return r;
}

// The lists sorted by the value the command changed are sorted again.
void RetrierCmd(TypeValeurCommande valeur) {
  TCriteresListes c;
  c.Matieres = EtatTriMatieres().Courant;
  c.Enseignants = EtatTri(TypeListeTriee::Enseignants).Courant;
  c.Classes = EtatTri(TypeListeTriee::Classes).Courant;
  c.Groupes = EtatTri(TypeListeTriee::Groupes).Courant;
  c.Salles = EtatTri(TypeListeTriee::Salles).Courant;
  c.Eleves1 = CriteresTriEleves().premier;
  c.Eleves2 = CriteresTriEleves().second;
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  for (uint8_t genre : ListesARetrierApresCommande(valeur, GenreListeActuelCmd(), onglet ? onglet() : std::string(), c)) {
    switch (genre) {
      case 1: TrierListeMatieres(0, true, false); break;
      case 3: TrierListeEnseignants(0, true, false); break;
      case 4: TrierListeClasses(0, true, false); break;
      case 6: TrierListeGroupes(0, true, false); break;
      case 7: TrierListeSalles(0, true, false); break;
      case 5:
        if (auto* eleves = dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant())) eleves->Trier();
        break;
      default: break;
    }
  }
}

// A calendar change reaches the course sheet: holding one course, it shows
// the calendar of one of its diplomas, TD groups and options.
void AccorderCalendrierFicheCmd() {
  if (FicheCours().Cours.Nombre == 1) SynchroniserCalendrierFicheCours(FicheCours());
}

bool ChoisirCmd(const QString& titre, int32_t nombre, int32_t marge, const QRect& rect,
             std::function<QString(int32_t)> texte, int32_t& ligne) {
  TListeSelecteur s;
  s.Titre = titre;
  s.Nombre = nombre;
  s.Texte = std::move(texte);
  s.Marge = marge;
  s.Rectangle = rect;
  return ChoisirDansListe(s, ligne) && ligne >= 0 && ligne < nombre;
}

}  // namespace

TPortsCommandesRessources& PortsCommandesRessources() {
  static TPortsCommandesRessources ports;
  return ports;
}

TCardinalDynArray RessourcesSelectionCourante(bool retenue) {
  const uint8_t genre = GenreListeActuelCmd();
  if (!EstListeRessourcesCmd(genre)) return {};
  const TInfosListe& infos = InfosListe(genre);
  const std::vector<uint32_t>& liens = retenue ? infos.SelectionRetenue : infos.Selection;
  return TRelationRessources::RessourcesDesRelations(TCardinalDynArray(liens.begin(), liens.end()));
}

bool AppliquerParService(const TCardinalDynArray& elements, const std::function<bool(TArrayOfNumero*)>& appel) {
  TPossede<TArrayOfNumero> refuses(TArrayOfNumero::Create(false, false));
  bool applique = false;
  SousPatienceCmd([&] { applique = appel(refuses.get()); });
  const size_t nombre = size_t(refuses->GetNombreElements());
  // A failure naming no element left them all.
  if (applique || (nombre > 0 && nombre < elements.size())) return true;
  AfficherInformation(EcrRessoAucunElementModifie.Texte());
  return false;
}

bool SelectionSansRessourceConcernee(const TCardinalDynArray& elements) {
  if (!elements.empty()) return false;
  AfficherInformation(EcrRessoSelectionSansRessourceConcernee.Texte());
  return true;
}

void AffecterFamilleSelection() {
  const uint8_t genre = GenreListeActuelCmd();
  // The subjects', students', modules' (2) and cursus' (9) lists select their
  // own records, which carry the families; the resource lists select display
  // links. No family kind holds courses: the course list has nothing to give.
  const bool elementsPropres = genre == 1 || genre == 2 || genre == 9 || genre == GenreListeEleves;
  const TCardinalDynArray ressources = elementsPropres ? InfosListe(genre).Selection : RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  // The modules and the cursus share a tab: their list tells which.
  const TypeGenreFamilles familles = genre == 2 ? GF_Modules : genre == 9 ? GF_Cursus : GenreFamilleDeOngletCourant();
  if (genre == GenreListeSalles) {
    const uint32_t protegees = NombreRessourcesProtegees(ressources);
    if (protegees == 1) return AvertirCmd(CmdRes_UneFamilleNonModifiable.Texte());
    if (protegees > 1) return AvertirCmd(CmdRes_DesFamillesNonModifiables.Texte());
  }
  if (OuvrirChoixFamille(familles, ressources, QString(), RectangleListeCouranteCmd())) {
    ActualiserAffichageCourant(true, true, true, 1);
    SignalerModificationBase();
  }
  // The family shown may have changed with the dialog's editor.
  if (auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant())) liste->InitialiserColonnes(true);
}

void AffecterCiviliteEnseignantsSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  const std::vector<uint32_t> civilites = ArticlesParIndexCmd(XiCivilite, IndexCiviliteNom);
  int32_t ligne = -1;
  const bool choisi = ChoisirCmd(Q(CmdRes_Civilites), int32_t(civilites.size()), 8, RectangleListeCouranteCmd(), [&civilites](int32_t r) {
    if (r == 0) return Q(CmdRes_Aucune);
    std::string t;
    NomCivilite(civilites[size_t(r)], t);
    return Q(t);
  }, ligne);
  if (!choisi) return;
  const uint32_t civilite = civilites[size_t(ligne)];
  if (!AppliquerParServiceCmd<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) {
        return s.ModifierCiviliteDuTableau(ressources, civilite, OOT_ContinuerSiErreur);
      }))
    return;
  SignalerModificationBase();
  RetrierCmd(TypeValeurCommande::Civilite);
  ActualiserStandardCmd();
}

bool ChoisirCursus(const QRect& rect, uint32_t& choix) {
  const std::vector<uint32_t> cursus = ArticlesParIndexCmd(XiCursus, IndexCursusLibelleCode);
  int32_t ligne = -1;
  const bool choisi = ChoisirCmd(Q(CmdRes_Cursus), int32_t(cursus.size()) + 1, 8, rect, [&cursus](int32_t r) {
    return r == 0 ? Q(CmdRes_Aucun) : Q(TexteAffichageCursus(cursus[size_t(r - 1)], 0));
  }, ligne);
  if (!choisi) return false;
  choix = ligne == 0 ? 0 : cursus[size_t(ligne - 1)];
  return true;
}

bool ChoisirCalendrier(const QRect& rect, uint32_t& calendrier) {
  const std::vector<uint32_t> calendriers = ArticlesParIndexCmd(XiCalendrier, IndexCalendrierLibelle);
  int32_t ligne = -1;
  const bool choisi = ChoisirCmd(Q(CmdRes_Calendriers), int32_t(calendriers.size()), 7, rect, [&calendriers](int32_t r) {
    if (r == 0) return Q(Calendriers_Defaut);
    TPositionXi position(XiCalendrier);
    return XiLire(XiCalendrier, calendriers[size_t(r)]) ? Q(CalendrierCourant().Libelle.Texte()) : QString();
  }, ligne);
  if (!choisi) return false;
  calendrier = calendriers[size_t(ligne)];
  TPositionXi position(XiCalendrier);
  return XiLire(XiCalendrier, calendrier);
}

void AffecterCursusSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  uint32_t choix = 0;
  if (SelectionSansRessourceConcernee(ressources) || !ChoisirCursus(RectangleListeCouranteCmd(), choix)) return;
  AvertirDroitsCmd(ressources);
  if (!AppliquerParServiceCmd<IServiceRessource>(ressources, [&](IServiceRessource& s) {
        return s.ModifierCursusDuTableau(ressources, choix, OOT_ContinuerSiErreur);
      }))
    return;
  SignalerModificationBase();
  ActualiserStandardCmd();
}

void AffecterCalendrierSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  uint32_t calendrier = 0;
  if (SelectionSansRessourceConcernee(ressources) || !ChoisirCalendrier(RectangleListeCouranteCmd(), calendrier))
    return;
  AvertirDroitsCmd(ressources);
  if (!AppliquerParServiceCmd<IServiceRessource>(ressources, [&](IServiceRessource& s) {
        return s.ModifierCalendrierDuTableau(ressources, calendrier, OOT_ContinuerSiErreur);
      }))
    return;
  SignalerModificationBase();
  AccorderCalendrierFicheCmd();
  ActualiserListeSeuleCmd();
}

void AffecterMaximumHoraireSelection(bool parJour) {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  int32_t ligne = -1;
  const bool choisi =
      ChoisirCmd(Q(parJour ? CmdRes_Mhj : CmdRes_Mhh), int32_t(NombreLignesMaxHeuresGrille(parJour)), 8,
              RectangleListeCouranteCmd(), [parJour](int32_t r) { return Q(TexteLigneMaxHeures(parJour, uint32_t(r))); }, ligne);
  if (!choisi) return;
  AvertirDroitsCmd(ressources);
  const uint32_t places = PlacesDeLaLigneMaxHeures(parJour, uint32_t(ligne), PlacesParHeure());
  if (!AppliquerParServiceCmd<IServiceRessource>(ressources, [&](IServiceRessource& s) {
        return parJour ? s.ModifierMHJDuTableau(ressources, places, OOT_ContinuerSiErreur)
                       : s.ModifierMHHDuTableau(ressources, places, OOT_ContinuerSiErreur);
      }))
    return;
  SignalerModificationBase();
  RetrierCmd(parJour ? TypeValeurCommande::MaxHeuresJour : TypeValeurCommande::MaxHeuresSemaine);
  ActualiserStandardCmd();
}

void AffecterJoursMaximumSelection(uint8_t quoi) {
  if (!DroitModifierEnseignants()) {
    AvertirCmd(CmdRes_DroitsInsuffisants.Texte(), CellulesRes_ModificationImpossible.Texte());
    return;
  }
  const TRessourcesRetenues retenues = FiltrerRessourcesCommande(
      DecrireRessourcesCmd(RessourcesSelectionCourante(false)), TypeFiltreCommande::Professeurs, GenreListeActuelCmd());
  // Only teachers have these limits: a selection without one is told so.
  if (SelectionSansRessourceConcernee(retenues.Gardees)) return;
  const TypeRessourceXi premier = LireRessourceCmd(retenues.Gardees.front());
  int32_t valeur = quoi == 0   ? premier.joursParAnMaximum
                   : quoi == 1 ? premier.joursParSemaineMaximum
                               : premier.demiJoursParSemaineMaximum;
  const TChaineRessource& libelle = quoi == 0   ? SupColonJoursParAnMaximumLong
                                    : quoi == 1 ? SupColonJoursParSemaineMaximumLong
                                                : SupColonDemiJoursParSemaineMaximumLong;
  const int32_t maximum = BorneMaxJours(quoi, TTempsVT::JoursOuvres().Nombre());
  if (SaisirValeurNumerique(SupConstAffecter.Texte(), libelle.Texte(), valeur, false, 4, 3, true, 0, maximum) != 1)
    return;
  if (quoi == 0) ModifierJoursParAnMaximumTableauProfesseurs(retenues.Gardees, valeur);
  else if (quoi == 1) ModifierJoursParSemaineMaximumTableauProfesseurs(retenues.Gardees, valeur);
  else ModifierDemiJoursParSemaineMaximumTableauProfesseurs(retenues.Gardees, valeur);
  RetrierCmd(TypeValeurCommande::MaxJours);
  ActualiserStandardCmd();
}

void AffecterNombreSallesSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  int32_t valeur = int32_t(LireRessourceCmd(ressources.front()).salle.nombreSalles);
  if (SaisirValeurNumerique(SupConstAffecter.Texte(), EcrRessoNombreDeSalles.Texte(), valeur, false, 4, 5, false, 0,
                            0) != 1)
    return;
  if (valeur <= 0) {
    AvertirCmd(CmdRes_ValeurSupZero.Texte());
    ActualiserStandardCmd();
    return;
  }
  const TRessourcesRetenues retenues = FiltrerRessourcesCommande(
      DecrireRessourcesCmd(ressources, uint32_t(valeur)), TypeFiltreCommande::NombreSalles, GenreListeActuelCmd());
  if (!retenues.Gardees.empty()) {
    SousPatienceCmd([&] { ModifierNBSalleDuTableauSalles(retenues.Gardees, uint32_t(valeur)); });
    SignalerModificationBase();
    RetrierCmd(TypeValeurCommande::NombreSalles);
  }
  ActualiserStandardCmd();
  if (retenues.Refusees > 0) AvertirCmd(CmdRes_SalleNonModifiable.Texte());
}

void AffecterSiteSallesSelection() {
  // Sites are the rooms' own: away from their list nothing selected takes one.
  const TCardinalDynArray ressources =
      GenreListeActuelCmd() == GenreListeSalles ? RessourcesSelectionCourante() : TCardinalDynArray{};
  if (SelectionSansRessourceConcernee(ressources)) return;
  int32_t ligne = -1;
  if (!SelectionnerSite(true, ligne) || ligne < 0) return;
  // Row 0 is "no site"; row r the site at position r.
  const uint32_t site = ligne == 0 ? 0 : Sites().SiteDeRang(uint32_t(ligne));
  const TRessourcesRetenues retenues =
      FiltrerRessourcesCommande(DecrireRessourcesCmd(ressources), TypeFiltreCommande::Site, GenreListeSalles);
  if (!retenues.Gardees.empty()) {
    SousPatienceCmd([&] { ModifierSiteDuTableauSalles(retenues.Gardees, site); });
    SignalerModificationBase();
    RetrierCmd(TypeValeurCommande::Site);
    ActualiserStandardCmd();
  }
  if (retenues.Refusees > 0) AvertirCmd(CmdRes_SalleNonModifiable.Texte());
}

void AffecterEffectifSelection() {
  const uint8_t genre = GenreListeActuelCmd();
  const TRessourcesRetenues retenues =
      FiltrerRessourcesCommande(DecrireRessourcesCmd(RessourcesSelectionCourante()), TypeFiltreCommande::Effectif, genre);
  if (retenues.Gardees.empty() && retenues.Refusees == 0) {
    SelectionSansRessourceConcernee({});
    return;
  }
  const TCardinalDynArray& tous = retenues.Gardees;
  int32_t valeur = tous.empty() ? 0 : int32_t(LireRessourceCmd(tous.front()).effectifSaisi);
  const std::string libelle =
      genre == GenreListeSalles ? EcrRessoCapacite.Texte() : EcrEffectifCoursNouvelEffectif.Texte();
  if (SaisirValeurNumerique(SupConstAffecter.Texte(), libelle, valeur, false, 4, 5, false, 0, 0) != 1) return;
  AvertirDroitsCmd(tous);
  if (!tous.empty()) {
    const uint32_t effectif = uint32_t(std::max(valeur, 0));
    if (!AppliquerParServiceCmd<IServiceRessource>(tous, [&](IServiceRessource& s) {
          return s.ModifierEffectifDuTableau(tous, effectif, OOT_ContinuerSiErreur);
        }))
      return;
    SignalerModificationBase();
    RetrierCmd(TypeValeurCommande::Effectif);
  }
  ActualiserStandardCmd();
  if (retenues.Refusees > 0) AvertirCmd(CmdRes_SalleNonModifiable.Texte());
}

void AffecterMotDePasseSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  std::string texte;
  if (!SaisirTexteSkin(SupConstAffecter.Texte(), 30, SupAffCoursMotDePasse.Texte(), texte)) return;
  const auto& longueur = PortsServiceRessource().LongueurMotDePasse;
  if (const auto minimum = RefusMotDePasseSaisi(texte.size(), longueur ? int32_t(longueur()) : 0)) {
    AvertirCmd(FormaterAvecNombre(CellulesRes_MotDePasseMini.Texte(), *minimum));
    return;
  }
  bool applique = false;
  {
    TPositionXi position(XiRessource);
    applique = AppliquerParServiceCmd<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) {
      return s.ModifierMotDePasseDuTableau(ressources, texte, OOT_ContinuerSiErreur);
    });
  }
  if (!applique) return;
  SignalerModificationBase();
  RetrierCmd(TypeValeurCommande::MotDePasse);
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(true);
}

void GenererMotsDePasseSelection() {
  const TCardinalDynArray ressources = RessourcesSelectionCourante();
  if (SelectionSansRessourceConcernee(ressources)) return;
  const auto& stockee = PortsServiceRessource().LongueurMotDePasse;
  int32_t longueur = stockee ? int32_t(stockee()) : 0;
  if (!ChoisirLongueurMotDePasse(longueur)) return;
  if (const auto& garder = PortsCommandesRessources().ModifierLongueurMotDePasse) garder(uint32_t(longueur));
  int32_t succes = 0;
  GenererMotsDePasseTableauProfesseurs(ressources, uint32_t(longueur), succes);
  RetrierCmd(TypeValeurCommande::MotDePasse);
  ActualiserStandardCmd();
  const std::string echec = TexteEchecGeneration(int32_t(ressources.size()), succes);
  if (!echec.empty()) AfficherInformation(echec);
}

void PrendreEnCompteElevesSelection(bool avec) {
  // Only diplomas follow their students (the service refuses anything
  // else). The service's writes mark the base changed; a diploma already as
  // asked is not written, and leaves the base as it was.
  TCardinalDynArray ressources;
  for (uint32_t n : RessourcesSelectionCourante())
    if (LireRessourceCmd(n).genre == TypeGenreRessource::Classe) ressources.push_back(n);
  if (SelectionSansRessourceConcernee(ressources)) return;
  SousPatienceCmd([&] { ModifierLiensSelonElevesDuTableauDeClasses(ressources, avec); });
  ActualiserListeSeuleCmd();
}

bool ModifierMatieresEnseignants(const std::vector<uint32_t>& liens) {
  if (liens.empty()) return false;
  const TCardinalDynArray professeurs =
      TRelationRessources::RessourcesDesRelations(TCardinalDynArray(liens.begin(), liens.end()));
  if (professeurs.empty()) return false;
  // How many of the teachers teach each subject.
  std::map<uint32_t, int32_t> enseignants;
  for (uint32_t p : professeurs)
    for (uint32_t m : MatieresDeLaRessource(p)) ++enseignants[m];
  std::map<uint32_t, TCocheMatiere> coches;
  TFicheSelectionMatieres f;
  f.CreerStockageMatieres();
  for (uint32_t m : ArticlesParIndexCmd(XiMatiere, IndexMatiereCodeLibelle)) {
    TypeMatiereXi matiere{};
    bool affichee = true;
    {
      TPositionXi position(XiMatiere);
      if (XiLire(XiMatiere, m)) {
        matiere = MatiereCourante();
        affichee = MatiereCouranteAffichee();
      }
    }
    // A subject the user keeps out of his lists is not offered here either.
    if (!affichee) continue;
    coches[m] = CocheMatiere(m, enseignants[m], int32_t(professeurs.size()));
    // "Uniquement les extraits" keeps the subjects of the current extraction.
    f.StockageMatieres().Matieres.push_back({m, matiere.Code.Texte(), matiere.Libelle.Texte(), matiere.Extrait != 0});
  }
  if (coches.empty()) {
    AfficherInformation(EcrSelecPasElementCorrespondantSelection.Texte());
    return false;
  }
  f.SetCaption(Q(CmdRes_Matieres));
  f.EtatCoche = [&coches](uint32_t m) -> uint8_t {
    const TCocheMatiere& c = coches[m];
    return c.Toutes ? 2 : c.Certaines ? 1 : 0;
  };
  const int32_t resultat = f.AfficherSelectionMatieres([&coches](uint32_t m) { CocherMatiere(coches[m]); },
                                                       {}, true);
  if (resultat != 1) return false;
  std::vector<TCocheMatiere> liste;
  for (const auto& [m, c] : coches) liste.push_back(c);
  const TChangementsMatieres changements = ChangementsMatieres(liste);
  for (uint32_t m : changements.Ajoutees)
    SousPatienceCmd([&] { AjouterMatiereAuxRessources(professeurs, m, TypeGenreRessource::Professeur); });
  if (!changements.Enlevees.empty())
    SousPatienceCmd([&] { EnleverMatieresDesRessources(changements.Enlevees, professeurs); });
  if (!changements.Ajoutees.empty() || !changements.Enlevees.empty()) SignalerModificationBase();
  return true;
}

void ModifierMatieresEnseignantsSelection() {
  // The teachers picked in their own list, whichever list is shown.
  const std::vector<uint32_t>& liens = InfosListe(GenreListeProfesseurs).Selection;
  if (!SelectionSansRessourceConcernee(
          TRelationRessources::RessourcesDesRelations(TCardinalDynArray(liens.begin(), liens.end()))))
    ModifierMatieresEnseignants(liens);
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(false);
  ActualiserAffichageCourant(false, false, false, 1);
}

namespace {

// The subjects' (genre 1) or students' retained selection, else the
// resources of the resource list shown.
TCardinalDynArray ElementsSelectionCmd(uint8_t genre) {
  if (genre != 1 && genre != GenreListeEleves) return RessourcesSelectionCourante();
  const std::vector<uint32_t>& retenue = InfosListe(genre).SelectionRetenue;
  return TCardinalDynArray(retenue.begin(), retenue.end());
}

}  // namespace

void ModifierPublicationSelection(bool publie) {
  const uint8_t genre = GenreListeActuelCmd();
  const TCardinalDynArray elements = ElementsSelectionCmd(genre);
  if (SelectionSansRessourceConcernee(elements)) return;
  SousPatienceCmd([&] {
    if (genre == 1)
      ModifierPublicationTableauMatieres(elements, publie);
    else if (genre == GenreListeEleves)
      ModifierPublicationTableauEleves(elements, publie);
    else
      ModifierPublicationTableauRessources(elements, publie);
  });
  ApresModificationPublication();
}

void ModifierReceptionSMSSelection(bool avec) {
  const uint8_t genre = GenreListeActuelCmd();
  TCardinalDynArray elements;
  if (genre == GenreListeEleves || genre == GenreListeProfesseurs) elements = ElementsSelectionCmd(genre);
  if (SelectionSansRessourceConcernee(elements)) return;
  SousPatienceCmd([&] {
    if (genre == GenreListeEleves)
      ModifierReceptionSMSTableauEleves(elements, avec);
    else
      ModifierReceptionSMSTableauProfesseurs(elements, avec);
  });
  ApresModificationReceptionSMS();
}

// Sorted before the refresh, which then shows the rows in their new order.
void ApresModificationPublication() {
  RetrierCmd(TypeValeurCommande::Publication);
  ActualiserAffichageCourant(true, true, true, 0);
}
void ApresModificationReceptionSMS() {
  RetrierCmd(TypeValeurCommande::ReceptionSMS);
  ActualiserAffichageCourant(true, true, true, 0);
}

}  // namespace vt
