/*
 * Keeps the families, each a unique name with a set of genres, and answers questions about them by
 * name, genre or rank. Most lookups read the name index into a private copy and gather record
 * numbers; a family becomes current only when a routine asks for it or must work on it. Old file
 * layouts are converted record by record, then ApresLecture renames, completes or creates the
 * family that the CFA mode requires. Deleting a selection first drops the families in use, asks
 * the user, then calls the installed deletion or the direct one.
 */
#include "data/familles/SupFamille.h"

#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "base/parametres/ParametresConfiguration.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/ParcoursFiltre.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/traitements/TraitementsVT_Famille.h"

namespace vt {

void* XiFamille = nullptr;

// A layer can install its own deletion here. When none is installed,
// SupprimerFamillesSelectionnees calls SupprimerTableauFamilles itself.
VT_PORT_INSTALLE(TSuppressionFamilles, SuppressionFamilles, InstallerSuppressionFamilles)

namespace {
// Creations and modifications need this table object of the current base, whereas reads go
// straight through the XiFamille handle.
TNetXi* TableFamilles() { return TableDeBase(BaseCourante(), "FAMILLE"); }

struct TypeGenreDecrit {
  const char* nom;
  const TChaineRessource* libelle;
};
const TypeGenreDecrit& DescriptionGenre(TypeGenreFamilles genre) {
  // Indexed by the genre's value, so the rows must follow the order of TypeGenreFamilles. A new
  // genre needs its row at the same rank.
  static const TypeGenreDecrit genres[NombreGenresFamilles] = {
      {"GF_Matieres", &SupFamille_SupConstMatieres1},   {"GF_Professeurs", &SupFamille_SupConstEnseignants1},
      {"GF_Classes", &SupFamille_SupConstDiplomes2},    {"GF_Eleves", &SupFamille_EcrOngletDonneeEleves},
      {"GF_Salles", &SupFamille_SupConstSalles1},       {"GF_Cursus", &SupFamille_SupConstCursus1},
      {"GF_Modules", &SupFamille_SupConstModules}};
  // A value outside the table falls back to row 0, the subjects, rather than reading past the end.
  return genres[size_t(genre) < NombreGenresFamilles ? size_t(genre) : 0];
}

}  // namespace

// The port when a layer installed one, else the base's configuration.
bool ModeCFAActif() {
  // An installed port has the last word, even when it answers false. With neither port nor
  // configuration the mode is off.
  if (PortsTables().ActivationCFA) return PortsTables().ActivationCFA();
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  return configuration && configuration->ActivationCFA();
}

namespace {
bool ModeCFA() { return ModeCFAActif(); }

bool NomEgalSansCasse(const TypeChaineCourte30& a, const TypeChaineCourte30& b) { return EgalSansCasse(a, b); }

// The family records of the name index in order, through a private cursor:
// the current record is left alone. The routine answers true to stop.
template <class F>
void ParcourirIndexNom(F&& routine) {
  if (!XiFamille) return;
  TypeFamilleXi f;
  // Ranks start at 1 and the count is taken once. A routine that creates, renames or deletes would
  // shift the ranks under the walk, so it should only read or collect numbers.
  const uint32_t nombre = XiNombre(XiFamille);
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = XiLireRang(XiFamille, IndexFamilleNom, rang, &f);
    if (numero == 0) break;
    if (routine(numero, f)) break;
  }
}
}  // namespace

// The three old readers share ConvertirAncien and differ only in how they translate the genre
// byte.
VT_DEFINIR_TABLE_LECTEURS(TNetFamille, {{4, 0, 3}, &ClasseLecteur<TNetFamilleAvant4_0_2>},
                                       {{4, 0, 99}, &ClasseLecteur<TNetFamilleAvant4_0_6>},
                                       {{6, 0, 99}, &ClasseLecteur<TNetFamilleAvant7_0_0>})

void TNetFamille::DeclarerIndex() {
  // Unique and blind to case. Searches by name rely on this: at most one family can match, so the
  // first one found is the only candidate.
  DeclarerIndexChamps(Xi(), IndexFamilleNom, true, {ChampTexte(static_cast<TypeFamilleXi*>(Xi())->Nom)});
}

// Turns an old record into the present form: a new Ident, the short name copied into the longer
// field, and the single genre, translated by the routine received, made into a set of one.
IPtr<IResultat> TNetFamille::ConvertirAncien(const void* stocke, void* xi, TypeGenreFamilles (*genre)(uint8_t)) {
  const auto& a = *static_cast<const TypeFamilleAncienne*>(stocke);
  auto& f = *static_cast<TypeFamilleXi*>(xi);
  f.Ident = NouvelIdent();
  CopierChaine(f.Nom, DepuisChaineCourte<13>(a.Nom));
  // Names that differ only in case were allowed then; the name index no
  // longer takes them, so a clash is renamed "Nom (1)", "Nom (2)" ...
  TNomCopie copie;
  const std::string nom = f.Nom.Texte();
  copie.Initialiser(nom, true, 100, 30);
  TypeFamilleXi cle{};
  // The key is refilled at each call because the loop changes f.Nom. With "Langues" already
  // converted, "LANGUES" is found as a clash and becomes "LANGUES (1)", which is then tested in
  // turn.
  const auto existe = [&] {
    cle.Nom = f.Nom;
    return Xi() && XiTrouverEgal(Xi(), IndexFamilleNom, &cle) != 0;
  };
  while (existe() && !copie.EstEpuise()) f.Nom = TypeChaineCourte30::De(copie.Suivant());
  f.Genres = TypeGenresFamilles{genre(a.Genre)};
  return nullptr;
}

// Runs after a read and again when the mode is switched on a loaded base, so it must stand being
// repeated: it looks for the family before writing, and a family already complete is left alone.
void TNetFamille::ApresLecture() {
  if (!XiFamille) return;
  TNetXi* table = TableFamilles();
  if (!table) return;
  TypeFamilleXi f;
  // The former name of the centre's family.
  const uint32_t ccca = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De("CCCA"), GF_Matieres);
  // The renaming does not depend on the mode. The search already required GF_Matieres, so the
  // renamed family has nothing more to receive and the method can stop.
  if (ccca != 0) {
    XiLireDans(XiFamille, ccca, &f);
    f.Nom = TypeChaineCourte30::De(NomFamilleCFA);
    ModifierArticleInterne(table, ccca, &f);
    XiLire(XiFamille, 0);
    return;
  }
  if (!ModeCFA()) return;
  // Searched by name alone, whatever the genres: as names are unique, a family of that name
  // without GF_Matieres has to be completed, since a second one would be refused.
  const uint32_t cfa = NumeroFamilleDeNom(TypeChaineCourte30::De(NomFamilleCFA));
  if (cfa != 0) {
    XiLireDans(XiFamille, cfa, &f);
    if (!f.Genres.Contient(GF_Matieres)) {
      // Added to the set, so the genres the family already had are kept.
      f.Genres.Inclure(GF_Matieres);
      ModifierArticleInterne(table, cfa, &f);
    }
  } else {
    InitialiserFamille(f);
    f.Genres = TypeGenresFamilles{GF_Matieres};
    f.Nom = TypeChaineCourte30::De(NomFamilleCFA);
    CreerArticleInterne(table, &f);
  }
  XiLire(XiFamille, 0);
}

bool TNetFamille::EstArticleParDefaut(const void* xi) {
  // The centre's family is a default one only while the mode is on; otherwise it can be treated as
  // unused like another.
  if (!ModeCFA()) return false;
  return NomEgalSansCasse(static_cast<const TypeFamilleXi*>(xi)->Nom, TypeChaineCourte30::De(NomFamilleCFA));
}

bool TNetFamille::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_FAMILLE");
  AjouterColonne<TStructureChampChaine>(s, false, "GENRES", 255);
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
  return FermerTableSQL(s, "IX_VLT_FAMILLE", {nom});
}

VT_LIGNE_SQL(TNetFamille, TypeFamilleStocke, f) {
  // The set is written as the names of its genres, for example "GF_Matieres, GF_Salles".
  ValeurTexte(ligne, "GENRES", TexteGenresFamille(f.Genres));
  ValeurTexte(ligne, "NOM", f.Nom);
}

TypeGenreFamilles GenreFamilleAvant4_0_2(uint8_t ancien) {
  // The old byte is the position in this list: 3 gives GF_Classes and 4 gives GF_Salles. From 7
  // up, the family is taken as one of subjects.
  static const TypeGenreFamilles genres[] = {GF_Matieres, GF_Professeurs, GF_Classes,    GF_Classes,
                                             GF_Salles,   GF_Salles,      GF_Professeurs};
  return ancien < std::size(genres) ? genres[ancien] : GF_Matieres;
}
TypeGenreFamilles GenreFamilleAvant4_0_6(uint8_t ancien) {
  // The numbering differs from the previous one: 3 is now GF_Eleves and 4 GF_Professeurs, so each
  // reader must keep its own list.
  static const TypeGenreFamilles genres[] = {GF_Matieres,    GF_Professeurs, GF_Classes,    GF_Eleves,
                                             GF_Professeurs, GF_Salles,      GF_Professeurs};
  return ancien < std::size(genres) ? genres[ancien] : GF_Matieres;
}
// The byte is taken as it stands, as these files number the genres the way the present type does.
TypeGenreFamilles GenreFamilleAvant7_0_0(uint8_t ancien) { return TypeGenreFamilles(ancien); }

IPtr<IResultat> TNetFamilleAvant4_0_2::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ConvertirAncien(stocke, xi, &GenreFamilleAvant4_0_2);
}
IPtr<IResultat> TNetFamilleAvant4_0_6::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ConvertirAncien(stocke, xi, &GenreFamilleAvant4_0_6);
}
IPtr<IResultat> TNetFamilleAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ConvertirAncien(stocke, xi, &GenreFamilleAvant7_0_0);
}

void EnregistrerTableFamilles() {
  EnregistrerClasseTable("FAMILLE", TNetFamille::ReferenceClasse(), &XiFamille);
  EnregistrerClasseTable("SOUSFAMILLE", TNetSousFamille::ReferenceClasse(), &XiSousFamille);
  EnregistrerClasseTable("RELATIONFAMILLE", TNetRelationFamille::ReferenceClasse(), &XiRelationFamille);
}

void InitialiserFamille(TypeFamilleXi& famille) { famille = TypeFamilleXi{}; }

VT_DEFINIR_ROUTINES_POSITION(Famille, XiFamille)

std::string NomFamilleCourante() { return XiFamille ? FamilleCourante().Nom.Texte() : std::string(); }

std::string NomFamille(uint32_t numero) {
  TypeFamilleXi f;
  return LireEnregistrement(XiFamille, numero, &f, sizeof f) ? f.Nom.Texte() : std::string();
}

TypeGenresFamilles GenresDeLaFamille(uint32_t numero) {
  TypeFamilleXi f;
  // An unknown number gives the empty set, so a test for a genre on the result simply fails.
  return LireEnregistrement(XiFamille, numero, &f, sizeof f) ? f.Genres : TypeGenresFamilles{};
}

uint32_t NumeroFamilleParNomEtGenre(const TypeChaineCourte30& nom, TypeGenreFamilles genre) {
  if (!XiFamille) return 0;
  TypeFamilleXi cle{}, f{};
  cle.Nom = nom;
  // The search gives the first name not before the key: "Langue" can land on "Langues", hence the
  // comparison that follows.
  const uint32_t numero = PremierNonInferieur(XiFamille, IndexFamilleNom, &cle, &f);
  // 0 also comes back when the name exists without the genre, so it does not mean the name is
  // free; NumeroFamilleDeNom tells that.
  if (numero == 0 || !NomEgalSansCasse(f.Nom, nom) || !f.Genres.Contient(genre)) return 0;
  return numero;
}

bool ChercherFamilleParNomEtGenre(const TypeChaineCourte30& nom, TypeGenreFamilles genre) {
  const uint32_t numero = NumeroFamilleParNomEtGenre(nom, genre);
  // The current family moves only when the search succeeded.
  return numero != 0 && XiLire(XiFamille, numero);
}

uint32_t NumeroFamilleDeNom(const TypeChaineCourte30& nom) {
  if (!XiFamille) return 0;
  TypeFamilleXi cle{};
  cle.Nom = nom;
  return XiTrouverEgal(XiFamille, IndexFamilleNom, &cle);
}

bool ExisteFamilleDuGenre(TypeGenreFamilles genre) {
  bool existe = false;
  // The assignment is also the answer to the walk: it stops at the first family of the genre.
  ParcourirIndexNom([&](uint32_t, const TypeFamilleXi& f) { return existe = f.Genres.Contient(genre); });
  return existe;
}

uint32_t NombreFamillesDuGenre(TypeGenreFamilles genre) {
  uint32_t nombre = 0;
  // The walk makes each family current in turn, so the position is saved and put back.
  // CompterFamillesDuGenre counts the same families with a cursor instead.
  ParcourirFamillesDuGenre(genre, [&](void*) { ++nombre; return false; }, nullptr, true);
  return nombre;
}

uint32_t CompterFamillesDuGenre(TypeGenreFamilles genre) {
  if (!XiFamille) return 0;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiFamille, 0);
  TypeFamilleXi f;
  uint32_t nombre = 0;
  while (XiCurseurSuivantLire(curseur, &f))
    if (f.Genres.Contient(genre)) ++nombre;
  return nombre;
}

uint32_t FamillesDuGenre(TypeGenreFamilles genre, TArrayOfNumero* familles) {
  if (!familles) return 0;
  // Emptied before the search, so the caller gets only this genre's families. They come through
  // index 0, not the name index: do not count on name order.
  familles->Vider();
  for (uint32_t numero :
       NumerosFiltres<TypeFamilleXi>(XiFamille, 0, [&](const TypeFamilleXi& f) { return f.Genres.Contient(genre); }))
    familles->Ajouter(numero);
  return uint32_t(familles->GetNombreElements());
}

bool ParcourirFamillesDuGenre(TypeGenreFamilles genre, const TypeRoutineParcours& routine, void* donnees,
                              bool sauver) {
  if (!XiFamille) return false;
  if (sauver) XiEmpiler(XiFamille);
  // The numbers are gathered before the first call, so the routine may move the current family or
  // change the table without disturbing the walk.
  TCardinalDynArray numeros;
  ParcourirIndexNom([&](uint32_t numero, const TypeFamilleXi& f) {
    if (f.Genres.Contient(genre)) numeros.push_back(numero);
    return false;
  });
  bool arret = false;
  for (uint32_t numero : numeros) {
    // A family that can no longer be read, for instance deleted by an earlier call, is skipped.
    if (!XiLire(XiFamille, numero)) continue;
    if ((arret = routine(donnees))) break;
  }
  // Without sauver, the last family read stays current for the caller.
  if (sauver) XiDepiler(XiFamille);
  return arret;
}

void AllerAuRangFamilleDuGenre(uint32_t rang, TypeGenreFamilles genre) {
  uint32_t compte = 0, derniere = 0;
  ParcourirIndexNom([&](uint32_t numero, const TypeFamilleXi& f) {
    if (!f.Genres.Contient(genre)) return false;
    derniere = numero;
    // A rank past the end settles for the last family of the genre: with three families, rank 5
    // goes to the third. With none, the current family does not move.
    return ++compte >= rang;
  });
  if (derniere != 0) XiLire(XiFamille, derniere);
}

bool PositionnerFamilleDuGenreAuRang(uint32_t rang, TypeGenreFamilles genre) {
  const uint32_t numero = NumeroFamilleDuGenreAuRang(rang, genre);
  if (numero == 0 || !XiLire(XiFamille, numero)) return false;
  // Checked again on the record now current, so true guarantees a named family of this genre.
  return FamilleCourante().Genres.Contient(genre) && !ChaineVide(FamilleCourante().Nom);
}

uint32_t NumeroFamilleDuGenreAuRang(uint32_t rang, TypeGenreFamilles genre) {
  uint32_t compte = 0, trouvee = 0;
  ParcourirIndexNom([&](uint32_t numero, const TypeFamilleXi& f) {
    if (ChaineVide(f.Nom)) return true;
    if (!f.Genres.Contient(genre)) return false;
    // Ranks start at 1, and 0 acts as 1. A rank past the end gives 0 here, where
    // AllerAuRangFamilleDuGenre takes the last family.
    if (++compte < rang) return false;
    trouvee = numero;
    return true;
  });
  return trouvee;
}

uint32_t RangFamilleCouranteDansLeGenre(TypeGenreFamilles genre) {
  if (!XiFamille) return 0;
  const uint32_t courante = XiArticleCourant(XiFamille);
  uint32_t compte = 0, rang = 0;
  ParcourirIndexNom([&](uint32_t numero, const TypeFamilleXi& f) {
    if (!f.Genres.Contient(genre)) return false;
    ++compte;
    // Set only when the current family is met among those of the genre; the answer stays 0 when it
    // does not have that genre.
    if (numero == courante) rang = compte;
    return numero == courante;
  });
  return rang;
}

bool FamilleCouranteUtilisee() {
  if (!XiFamille) return false;
  // A default family is in use by definition. After it come the sub-families, one in use being
  // enough, and last the relations of the family itself.
  if (ArticleCourantParDefaut(TableFamilles(), XiFamille)) return true;
  const uint32_t famille = XiArticleCourant(XiFamille);
  TArrayOfNumero* sousFamilles = TArrayOfNumero::Create(false, false);
  // The array is owned by the guard, which releases it on the early return of the loop too.
  TPossede<TArrayOfNumero> garde(sousFamilles);
  SousFamillesDeLaFamille(famille, sousFamilles);
  for (int32_t i = 0; i < sousFamilles->GetNombreElements(); ++i)
    if (SousFamilleUtilisee(sousFamilles->Element(i))) return true;
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  return RelationsDeLaFamille(famille, relations.get()) != 0;
}

bool FamilleUtilisee(uint32_t numero) {
  if (!XiFamille) return false;
  // The test below works on the current family, so the caller's position is held while this one is
  // read. A number that cannot be read counts as not used.
  TPositionXi position(XiFamille);
  if (!XiLire(XiFamille, numero)) return false;
  return FamilleCouranteUtilisee();
}

TypeGenreFamilles GenreFamilleDuGenreRessource(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Salle:
      return GF_Salles;
    case TypeGenreRessource::Professeur:
      return GF_Professeurs;
    // All other kinds of resource, TD groups and options included, share the families of classes.
    default:
      return GF_Classes;
  }
}

std::string NomGenreFamille(TypeGenreFamilles genre) { return DescriptionGenre(genre).nom; }
std::string LibelleGenreFamille(TypeGenreFamilles genre) { return DescriptionGenre(genre).libelle->Texte(); }

std::string TexteGenresFamille(TypeGenresFamilles genres) {
  std::string texte;
  // The names follow the order of the genre values, not the order in which they were added.
  for (size_t g = 0; g < NombreGenresFamilles; ++g) {
    if (!genres.Contient(TypeGenreFamilles(g))) continue;
    if (!texte.empty()) texte += ", ";
    texte += NomGenreFamille(TypeGenreFamilles(g));
  }
  return texte;
}

bool SupprimerFamillesSelectionnees(const TCardinalDynArray& selection, TCardinalDynArray* echecs) {
  // Filled only when the deletion itself fails. False with an empty list means an empty selection,
  // families all in use or a refusal by the user.
  if (echecs) echecs->clear();
  if (selection.empty()) return false;
  TPossede<TArrayOfNumero> libres(TArrayOfNumero::Create(false, false));
  for (uint32_t numero : selection)
    if (!FamilleUtilisee(numero)) libres->Ajouter(numero);
  const size_t s = selection.size();
  const size_t d = size_t(libres->GetNombreElements());
  const uint32_t ouiNon = BD_Oui | BD_Non | BD_DefautRefus;
  bool oui = false;
  // Three cases: all can be deleted and a plain question is asked, none can and the user is only
  // told, or some can and the question covers those alone.
  if (d == s) {
    const std::string question = SupFamille_SupConstVoulez_vous_supprimer3.Texte() + " " +
                                 (d == 1 ? SupFamille_SupAffFamilleLaFamilleSelectionnee.Texte()
                                         : SupFamille_SupAffFamilleLesFamillesSelectionnees.Texte());
    oui = AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, ouiNon, GB_Confirmation) ==
          BD_ReponseOui;
  } else if (d == 0) {
    const std::string message = SupFamille_SupConstSuppression_impossible__4.Texte() + " \n" +
                                (s == 1 ? SupFamille_SupAffFamilleCetteFamilleEstUtilisee.Texte()
                                        : SupFamille_SupAffFamilleCesFamillesSontUtilisees.Texte());
    AfficherBoiteDeDialogue(true, message, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  } else {
    // With 5 families selected and 2 free, u is 3: the message says that 3 out of 5 are in use and
    // offers to delete the others.
    const size_t u = s - d;
    std::string message = u == 1 ? SupFamille_SupAffFamilleUneFamilleSur.Texte()
                                 : std::to_string(u) + " " + SupFamille_SupAffFamilleFamillesSur.Texte();
    message += " " + std::to_string(s) + " " +
               (u == 1 ? SupFamille_SupConstEst_utilisee__4.Texte() : SupFamille_SupConstSont_utilisees__4.Texte());
    message += "\n" + SupFamille_SupConstVoulez_vous_supprimer_les_autres__7.Texte();
    oui = AfficherBoiteDeDialogue(true, message, "", false, 0, 0, 0, nullptr, ouiNon, GB_Confirmation) ==
          BD_ReponseOui;
  }
  if (!oui) return false;
  bool ok = false;
  Patienter(SupFamille_SupConstTraitement_en_cours____7.Texte(), [&]() {
    // The deletion receives the array itself and may change it, which the message below depends
    // on.
    ok = SuppressionFamilles() ? SuppressionFamilles()(libres.get()) : SupprimerTableauFamilles(libres.get());
  });
  if (ok) return true;
  // On failure the array holds the families that stayed (all of them when
  // the refusal named none): the planner is told which, by name.
  std::string restees;
  for (int32_t i = 0; i < libres->GetNombreElements(); ++i) {
    const uint32_t numero = libres->Element(i);
    if (echecs) echecs->push_back(numero);
    // The names can still be read because these families were not deleted; they are joined as "A,
    // B".
    restees += (restees.empty() ? "" : ", ") + NomFamille(numero);
  }
  AfficherBoiteDeDialogue(true, SupFamille_SupConstSuppression_impossible__4.Texte() + " \n" + restees, "", false, 0, 0,
                          0, nullptr, BD_OK, GB_Information);
  return false;
}

}  // namespace vt
