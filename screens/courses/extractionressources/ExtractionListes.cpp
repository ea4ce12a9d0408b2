/*
 * Carries out extraction commands on the list on screen, and extracts resources from courses or
 * from a weekly overrun of teachers. ExtraireListeCouranteSelonCommande chooses the handler by the
 * list's kind. The handlers for resources, modules and cursus share one path: they copy the marks
 * into memory, let a command function change them, write back the marks that differ and return the
 * rows to select again. The marks live in the database tables, so they must be written before the
 * list reloads. The ports let the program supply questions, weeks and some handlers, and each is
 * tested before it is called.
 */
#include "screens/courses/extractionressources/ExtractionListes.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cursus/SupCursus.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/modules/SupModule.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "foundation/values/Indices.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

namespace {

// The value 3 also stands as a literal in GenreRessourceDeLaListe, next to the kinds 4, 6 and 7
// that have no constant here. A renumbering has to change both places.
constexpr int32_t LGMatieres = 1, LGModules = 2, LGEnseignants = 3, LGEleves = 5, LGCours = 8, LGCursus = 9,
                  LGDemandes = 10;

// The user's current weeks (every week when no one gives them).
uint64_t SemainesDeLUtilisateur() {
  const auto& semaines = PortsExtractionCours().SemainesUtilisateur;
  return semaines ? semaines() : TypeDomaineHebdomadaire::MasqueSemaines;
}

// The prefix is joined to the text as it is, so the caller supplies the space between them.
// Without an installed port the message is dropped silently.
void InformerExtractionListe(const TChaineRessource& texte, const std::string& avant = {}) {
  if (const auto& informer = PortsExtractionCours().Informer) informer(avant + texte.Texte());
}

// The link's place in the entries, or none.
std::set<size_t> PositionsDesLiens(const std::vector<uint32_t>& liens, const std::vector<uint32_t>& choisis) {
  // Positions count from 0 in the order of the entries. With entries {7, 9, 12} and choices {12,
  // 7} the answer is {0, 2}; a choice absent from the entries is ignored.
  std::set<size_t> positions;
  for (size_t i = 0; i < liens.size(); ++i)
    if (std::find(choisis.begin(), choisis.end(), liens[i]) != choisis.end()) positions.insert(i);
  return positions;
}

// The course list's commands over its selection; a son left alone is told.
void ExtraireCoursDeLaListe(uint8_t tag) {
  const TCardinalDynArray selection = SelectionListeCourante();
  const TypeBilanExtraction bilan = ExtraireCoursSelonCommande(tag, selection);
  // The case where nothing was treated is tested first, because it would otherwise be told as a
  // mere count of sons left out. Only a removal is reported on; with three sons untreated the
  // message starts with "3 ".
  if (tag == TagEnleverSelection && bilan.traites == 0) {
    InformerExtractionListe(extractionlistes::SupTraiterCoursAucunAEteTraite);
  } else if (tag == TagEnleverSelection && bilan.filsNonTraites > 0) {
    InformerExtractionListe(bilan.filsNonTraites == 1 ? extractionlistes::SupTraiterCoursCoursNaPasEteTraite
                                                      : extractionlistes::SupTraiterCoursCoursNOntPasEteTraites,
                            std::to_string(bilan.filsNonTraites) + " ");
  }
  if (const auto& actualiser = PortsExtractionCours().ActualiserListeCours) actualiser();
}

// The list reloaded on its new rows, these elements selected, the sheet
// following them.
void ActualiserListeExtraite(IAffichageListe& liste, const std::vector<uint32_t>& selection) {
  // Callers pass the extraction itself as the selection argument, so it has run and written its
  // marks before this body starts. Selecting before the first reload would address the old rows.
  SignalerModificationBase();
  liste.Actualiser(false);
  liste.SelectionnerElements(selection);
  liste.Actualiser(true);
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsExtractionListes, TypePortsExtractionListes)

bool RessourcePresente(uint32_t ressource, uint64_t semaines) {
  // The resource is read to become the current record, since the walk over linked resources below
  // takes no resource number. A closed table or an unknown resource answers false.
  if (!XiRessource || !XiCours || !XiRelationCours || !TRessource::Existe(ressource)) return false;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return false;
  return AppliquerAuxRessourcesLiees(
      true, false,
      [semaines](void*) {
        return ParcourirCoursDeLaRessource(
            [semaines] {
              // The records are packed: their fields are copied, never bound.
              const TypeCoursXi& c = CoursCourant();
              // The course's weeks are first cut down to those its link covers. With a course on
              // weeks 1 to 3 and a link on weeks 3 to 5, only week 3 remains, so asking about week
              // 4 does not make the resource present.
              const uint64_t cours = c.domaineCours.semaines.Semaines();
              const uint64_t relation = RelationCoursCourante().semaines;
              return Parente(c) != TypeParenteCours::CoursPere && EstPlace(c.etat) &&
                     SemainesSeRencontrent(cours & relation, semaines);
            },
            false, semaines, false, false);
      },
      nullptr);
}

namespace {

const TChaineRessource AttenteExtraction{"SupConstExtraction_en_cours_...7", "Extraction en cours..."};

// Every composition link, its number and record (copied: the record is packed).
void ParcourirLiens(const std::function<void(uint32_t lien, const TypeRelationRessourcesXi& l)>& appel) {
  // All links are gathered before the first call, so the callback may write marks in this same
  // table without disturbing the walk by rank.
  if (!XiRelationRessources) return;
  TPositionXi position(XiRelationRessources);
  std::vector<std::pair<uint32_t, TypeRelationRessourcesXi>> liens;
  // Ranks start at 1. A rank without a record number, or whose record cannot be read, is skipped.
  for (uint32_t rang = 1; rang <= XiNombre(XiRelationRessources); ++rang) {
    const uint32_t n = XiArticleDeRang(XiRelationRessources, rang, 0);
    TypeRelationRessourcesXi l{};
    if (n && XiLireDans(XiRelationRessources, n, &l)) liens.emplace_back(n, l);
  }
  for (const auto& [n, l] : liens) appel(n, l);
}

// The student list's flag of each student given, written when it changes.
void MarquerEleves(const TCardinalDynArray& eleves, bool extrait) {
  // Reading a student makes it the current record, which both the test and the write then use. The
  // table must be open: the callers check it.
  TPositionXi position(XiEleve);
  for (uint32_t e : eleves)
    if (XiLire(XiEleve, e) && (EleveCourant().Affiche != 0) != extrait) ModifierEleveCourantAffiche(extrait);
}

// The resources of the courses that meet the weeks, each once.
std::set<uint32_t> RessourcesDesCours(const std::vector<uint32_t>& cours, uint64_t semaines) {
  std::set<uint32_t> ressources;
  for (uint32_t c : cours) {
    TCardinalDynArray r;
    RessourcesDuCours(c, false, semaines, r);
    ressources.insert(r.begin(), r.end());
  }
  return ressources;
}

}  // namespace

// Replaces the previous extraction instead of adding to it: links and students are all unmarked
// first, then those the courses bring are marked. Reversing the two steps would wipe the new
// marks. Classes, TD groups and options also bring their students.
void ExtraireRessourcesDesCours(const std::vector<uint32_t>& cours, uint64_t semaines) {
  ParcourirLiens([](uint32_t lien, const TypeRelationRessourcesXi&) { MarquerLien(lien, false); });
  if (XiEleve) {
    TCardinalDynArray tous;
    for (uint32_t rang = 1; rang <= XiNombre(XiEleve); ++rang)
      if (const uint32_t e = XiArticleDeRang(XiEleve, rang, 0)) tous.push_back(e);
    MarquerEleves(tous, false);
  }
  for (uint32_t r : RessourcesDesCours(cours, semaines)) {
    CocherRessource(r, true);
    const TypeGenreRessource genre = TRessource::Genre(r);
    if (XiEleve && (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
                    genre == TypeGenreRessource::Option))
      MarquerEleves(ElevesDeLaRessource(r), true);
  }
  if (const auto& oublier = PortsExtractionListes().OublierRessourceEleves) oublier();
  // The subjects come from the courses themselves, whatever the weeks, whereas the resources above
  // are limited to the weeks given.
  std::set<uint32_t> matieres;
  for (uint32_t c : cours) {
    TypeCoursXi x{};
    // The braces make a copy of the field, because insert takes a reference and a packed field
    // cannot be bound to one.
    if (XiCours && XiLireDans(XiCours, c, &x)) matieres.insert(uint32_t{x.matiere});
  }
  MarquerExactementMatieres(matieres);
  SignalerModificationBase();
}

// Unlike the extraction from the course list, this one touches only the marks of the links:
// students and subjects keep theirs.
void ExtraireRessourcesDesBlocs(const std::vector<uint32_t>& cours, uint64_t semaines) {
  // A TD group or an option brings the diploma that contains it, a room
  // also its room group.
  std::set<uint32_t> retenues;
  for (uint32_t r : RessourcesDesCours(cours, semaines)) {
    const TypeGenreRessource genre = TRessource::Genre(r);
    const uint32_t reference = TRessource::RessourceDeReference(r);
    if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) {
      if (reference) retenues.insert(reference);
      // The TD group or option itself is not retained, only its reference when it has one.
      continue;
    }
    retenues.insert(r);
    if (genre == TypeGenreRessource::Salle) retenues.insert(reference);
  }
  ParcourirLiens([&](uint32_t lien, const TypeRelationRessourcesXi& l) {
    const uint32_t ressource = l.ressource1, contenu = l.ressource2;
    const TypeGenreRessource genre = l.genre2;
    const bool principale = ressource == contenu, salle = genre == TypeGenreRessource::Salle;
    // Take a retained diploma 10. Its own link (10, 10) is marked, a link to a TD group is not,
    // and a link to an option is marked only when obligatoire is not 0. A link whose first
    // resource is not retained is never marked.
    bool marque = retenues.count(ressource) && genre != TypeGenreRessource::TD &&
                  (principale || salle || l.obligatoire != 0);
    // A room of a room group shows under its group, not on its own.
    if (marque && principale && salle && TRessource::RessourceDeReference(ressource) != ressource) marque = false;
    // Each link is written with either value, so marks left by an earlier extraction disappear in
    // the same walk.
    MarquerLien(lien, marque);
  });
  SignalerModificationBase();
}

// The courses come from the course sheet when the course list is current, otherwise from the
// blocks selected in the grids shown. Each empty case ends with its own message and leaves the
// marks as they are.
void ExtraireRessourcesDeSelection() {
  IAffichageListe* liste = AffichageListeCourant();
  if (liste && liste->GenreListe() == LGCours) {
    TCardinalDynArray fiche;
    IndicesVersTableau(FicheCours().Cours, fiche);
    const std::vector<uint32_t> cours(fiche.begin(), fiche.end());
    if (cours.empty()) return InformerExtractionListe(extractionlistes::SupExtraFicheCoursVide);
    Patienter(AttenteExtraction.Texte(), [&] { ExtraireRessourcesDesCours(cours, SemainesDeLUtilisateur()); });
    liste->Actualiser(true);
    return;
  }
  if (GrillesAffichees().empty()) return InformerExtractionListe(extractionlistes::SupExtraRessourcesDesCoursSurListe);
  const std::set<uint32_t> blocs = CoursDesBlocsSelectionnes();
  if (blocs.empty()) return InformerExtractionListe(extractionlistes::SupExtraAucunBlocSelectionne);
  Patienter(AttenteExtraction.Texte(),
            [&] { ExtraireRessourcesDesBlocs({blocs.begin(), blocs.end()}, SemainesDeLUtilisateur()); });
}

// Answers false only when the tracking is inactive. True means the marks were recomputed, even if
// no teacher exceeds.
bool ExtraireEnseignantsDepassementT1(uint8_t tag) {
  if (!SuiviCFAActif()) {
    InformerExtractionListe(extractionlistes::SupExtraSuiviCFAInactif);
    return false;
  }
  std::vector<uint32_t> enseignants;
  // Keeping only the link of a teacher to itself gives one entry per teacher, without those for
  // contained resources.
  ParcourirLiens([&](uint32_t, const TypeRelationRessourcesXi& l) {
    const uint32_t ressource = l.ressource1;
    if (l.genre1 == TypeGenreRessource::Professeur && ressource == l.ressource2) enseignants.push_back(ressource);
  });
  {
    TPositionXi position(XiRessource);
    for (uint32_t p : enseignants) {
      bool depasse = false;
      // The calculation takes no teacher number, so the record must be read just before it. A
      // teacher whose reading or calculation fails counts as not exceeding and loses the mark.
      if (XiLire(XiRessource, p) && CalculerSuiviHebdomadaireCFA(true)) {
        const TResultatsSuiviCFA& suivi = SuiviCFA();
        // Any tag other than TagDepassementT1ParCycle uses the weekly result.
        depasse = !(tag == TagDepassementT1ParCycle ? suivi.semainesDepassementT1Cycle
                                                     : suivi.semainesDepassementT1Hebdo)
                       .EstVide();
      }
      CocherRessource(p, depasse);
    }
  }
  SignalerModificationBase();
  IAffichageListe* liste = AffichageListeCourant();
  if (liste && liste->GenreListe() == LGEnseignants) {
    liste->Actualiser(false);
    liste->Actualiser(true);
  }
  return true;
}

// When the answer is false, genre is left untouched and must not be used.
bool GenreRessourceDeLaListe(int32_t genreListe, TypeGenreRessource& genre) {
  switch (genreListe) {
    case 3:
      genre = TypeGenreRessource::Professeur;
      return true;
    case 4:
      genre = TypeGenreRessource::Classe;
      return true;
    case 6:
      genre = TypeGenreRessource::Groupe;
      return true;
    case 7:
      genre = TypeGenreRessource::Salle;
      return true;
    default:
      return false;
  }
}

// Both choisis and the result hold link numbers, not resource numbers, since one resource can have
// several rows in the list.
std::vector<uint32_t> ExtraireRessourcesDeLaListe(TypeGenreRessource genre, const std::vector<uint32_t>& choisis,
                                                  uint8_t tag) {
  // Every link of the list, shown whatever its mark: a resource's own entry
  // and one entry per resource it contains.
  TypeListeRessourcesExtraction liste;
  liste.groupes = genre == TypeGenreRessource::Groupe;
  std::vector<uint32_t> liens;
  ParcourirRelationsRessourcesDuGenre(
      1, genre,
      [&] {
        // The record is packed: its fields are copied, never bound.
        const uint32_t ressource = XiRelationRessources->ressource1, contenu = XiRelationRessources->ressource2;
        TypeEntreeListeRessources e;
        e.ressource = ressource;
        e.composante = contenu == ressource ? 0 : contenu;
        e.salle = genre == TypeGenreRessource::Salle;
        e.marque = XiRelationRessources->deplie != 0;
        // The link number and its entry are added together: index i means the same row in both
        // arrays, and everything below relies on it.
        liens.push_back(XiArticleCourant(XiRelationRessources));
        liste.entrees.push_back(e);
        return false;
      },
      true);
  if (genre == TypeGenreRessource::Salle)
    for (TypeEntreeListeRessources& e : liste.entrees)
      if (e.Principale()) {
        e.nombreSalles = TSalle::NombreSalles(e.ressource);
        e.groupeDeSalles = GroupeDeSallesDeLaRessource(e.ressource);
        // A room group that is its own group is recorded with 0, as belonging to none.
        if (e.groupeDeSalles == e.ressource) e.groupeDeSalles = 0;
      }
  // A component takes the room count of the group it belongs to, found by
  // the group's number rather than by walking the whole list again.
  std::unordered_map<uint32_t, uint32_t> sallesDuGroupe;
  // Two passes are needed, as a component may come before its group. If group 40 counts 3 rooms,
  // its entry for component 41 also gets 3.
  for (const TypeEntreeListeRessources& e : liste.entrees)
    if (e.Principale()) sallesDuGroupe[e.ressource] = e.nombreSalles;
  for (TypeEntreeListeRessources& e : liste.entrees)
    if (!e.Principale())
      if (auto it = sallesDuGroupe.find(e.ressource); it != sallesDuGroupe.end()) e.nombreSalles = it->second;
  liste.selection = PositionsDesLiens(liens, choisis);
  std::vector<bool> avant;
  // This copy, taken before the command runs, lets the end write only what changed: from {1, 0, 1}
  // to {1, 1, 0}, only the second and third links are written.
  for (const TypeEntreeListeRessources& e : liste.entrees) avant.push_back(e.marque);
  if (tag == TagRessourcesPresentes) {
    const uint64_t semaines = SemainesDeLUtilisateur();
    std::set<uint32_t> presentes;
    for (const TypeEntreeListeRessources& e : liste.entrees)
      if (e.Principale() && RessourcePresente(e.ressource, semaines)) presentes.insert(e.ressource);
    ExtraireRessourcesPresentes(liste, presentes);
  } else {
    ExtraireRessourcesSelonCommande(liste, tag);
  }
  for (size_t i = 0; i < liens.size(); ++i)
    if (liste.entrees[i].marque != avant[i]) MarquerLien(liens[i], liste.entrees[i].marque);
  std::vector<uint32_t> selection;
  // The selection is read after the command, and only rows still marked are returned, so the list
  // is not asked to select a row that was just removed.
  for (size_t s : liste.selection)
    if (s < liens.size() && liste.entrees[s].marque) selection.push_back(liens[s]);
  return selection;
}

// Same path as for the resources, but the numbers are those of the modules or cursus themselves. A
// missing table or index gives an empty selection and changes nothing.
std::vector<uint32_t> ExtraireElementsDeLaListe(TypeListeElements sorte, const std::vector<uint32_t>& choisis,
                                                uint8_t tag) {
  const bool cursus = sorte == TypeListeElements::Cursus;
  void* table = cursus ? XiCursus : XiModule;
  TypeIndexElement* index = IndexElements(sorte);
  if (!table || !index) return {};
  // The elements of the list's row index, which holds every one of them.
  std::vector<uint32_t> elements;
  std::vector<bool> marques;
  // The index is released before any mark is written, so the walk never runs over entries being
  // changed.
  XiEmpiler(index);
  TypeIndexElement e{};
  for (uint32_t rang = 1; XiLireRang(index, IndexElementsParNumero, rang, &e); ++rang) {
    elements.push_back(e.Element);
    marques.push_back(e.Extrait != 0);
  }
  XiDepiler(index);
  std::set<size_t> selection = PositionsDesLiens(elements, choisis);
  const std::vector<bool> avant = marques;
  ExtraireElementsSelonCommande(marques, selection, tag);
  for (size_t i = 0; i < elements.size(); ++i) {
    if (marques[i] == avant[i]) continue;
    // The record's mark, then the copy the list's rows are ordered by.
    if (cursus) {
      TypeCursusXi c{};
      // Skipping an unreadable record also skips its index entry, which keeps the two marks in
      // agreement.
      if (!XiLireDans(table, elements[i], &c)) continue;
      // The whole record is read, changed in one field and written back; writing a fresh one would
      // erase its other fields.
      c.coche = marques[i] ? 1 : 0;
      XiModifierArticle(table, elements[i], &c);
    } else {
      TypeModuleXi m{};
      if (!XiLireDans(table, elements[i], &m)) continue;
      m.Selection = marques[i] ? 1 : 0;
      XiModifierArticle(table, elements[i], &m);
    }
    MarquerExtraitDansIndex(sorte, elements[i], marques[i]);
  }
  std::vector<uint32_t> retenus;
  for (size_t s : selection)
    if (marques[s]) retenus.push_back(elements[s]);
  return retenus;
}

void ExtraireListeCouranteSelonCommande(uint8_t tag) {
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genreListe = liste ? liste->GenreListe() : 0;
  TypeGenreRessource genre{};
  const bool ressources = GenreRessourceDeLaListe(genreListe, genre);
  const bool connue = ressources || genreListe == LGMatieres || genreListe == LGModules || genreListe == LGEleves ||
                      genreListe == LGCours || genreListe == LGCursus || genreListe == LGDemandes;
  if (!connue) return InformerExtractionListe(extractionlistes::SupExtraListeSansExtraction);
  // Courses are handled before the tag checks below, because those refuse adding a selection and
  // restrict the search for present resources to resource lists.
  if (genreListe == LGCours) {
    ExtraireCoursDeLaListe(tag);
    liste->Actualiser(true);
    return;
  }
  if (tag == TagAjouterSelection) return InformerExtractionListe(extractionlistes::SupExtraAjoutSurListeCours);
  if (tag == TagRessourcesPresentes) {
    if (!ressources) return InformerExtractionListe(extractionlistes::SupExtraPresentesSurRessources);
    ActualiserListeExtraite(*liste, ExtraireRessourcesDeLaListe(genre, liste->LireSelection(), tag));
    return;
  }
  // Any other tag is ignored without a message.
  if (tag != TagToutExtraire && tag != TagExtraireSelection && tag != TagEnleverSelection) return;
  const std::vector<uint32_t> selection = liste->LireSelection();
  // Removing nothing would change nothing: the planner is told. Extracting
  // an empty selection empties the list, as asked.
  if (tag == TagEnleverSelection && selection.empty())
    return InformerExtractionListe(extractionlistes::SupExtraSelectionVide);
  const TypePortsExtractionListes& port = PortsExtractionListes();
  switch (genreListe) {
    case LGMatieres:
      // The list selects only the subjects it still shows.
      ExtraireMatieresDeLaListe(tag);
      // After a removal the selected subjects are no longer shown, so nothing is selected again.
      ActualiserListeExtraite(*liste, tag == TagEnleverSelection ? std::vector<uint32_t>{} : selection);
      return;
    case LGEleves:
      // No reload is made here for students or requests: the port receives the tag alone, and
      // without a port nothing happens.
      if (port.Eleves) port.Eleves(tag);
      return;
    case LGDemandes:
      if (port.Demandes) port.Demandes(tag);
      return;
    case LGModules:
    case LGCursus: {
      const TypeListeElements sorte = genreListe == LGCursus ? TypeListeElements::Cursus : TypeListeElements::Modules;
      ActualiserListeExtraite(*liste, ExtraireElementsDeLaListe(sorte, selection, tag));
      return;
    }
    default:
      // Only kinds 3, 4, 6 and 7 reach this case, the others having returned above, so genre has
      // been set.
      ActualiserListeExtraite(*liste, ExtraireRessourcesDeLaListe(genre, selection, tag));
      return;
  }
}

}  // namespace vt
