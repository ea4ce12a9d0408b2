/*
 * Creates, duplicates, edits and deletes timetable resources such as teachers, classes, TD groups,
 * options and rooms, along with the links, labels, subjects, protections and availabilities that
 * depend on them. A call typically reads the record, checks its genre and the user's right, then
 * writes, and calls with several steps group them in a transaction. Most array calls run the
 * single-resource call on each element through ExecuterSurTableau. Work that belongs to other
 * services goes through one shared set of ports, tested before use because a port may not be
 * installed. Creation adds dependants that deletion has to remove before the record itself.
 */
#include "services/impl/ServiceRessource.h"

#include <algorithm>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/AccesProtege.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/MethodesMathematique.h"
#include "foundation/text/Cp1252.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

VT_INSTANCE_STATIQUE(PortsRessource, TPortsServiceRessource)

constexpr uint64_t MasqueRessource = TypeDomaineHebdomadaire::MasqueSemaines;
// Length of a new teacher's password when the length port is absent or answers 0.
constexpr uint32_t LongueurMotDePasseDefaut = 12;

bool EstClasseOuPartie(G g) { return g == G::Classe || EstGenrePartie(g); }

// Lengths are those of the stored form, one byte a character.
size_t Longueur(const std::string& texte) { return Utf8VersCp1252(texte).size(); }
// The cut is made on the one-byte form so that it never splits a character: "Élève" cut to 3 gives
// "Élè", whereas the first 3 bytes of its UTF-8 form hold only "Él".
std::string Couper(const std::string& texte, size_t longueur) {
  std::string octets = Utf8VersCp1252(texte);
  if (octets.size() > longueur) octets.resize(longueur);
  return Cp1252VersUtf8(octets);
}

// Every composition link that names the resource, from it or to it.
TCardinalDynArray CompositionsDeLaRessource(uint32_t r) {
  // A resource is linked to itself at creation, and both scans below find that link. The set keeps
  // it once, so a caller that deletes the list does not delete the same record twice.
  std::set<uint32_t> liens;
  const G g = TRessource::Genre(r);
  // Only the first half of the key is filled; the rest stays zero so that the scan starts at the
  // resource's first entry. The callback answers false at the first entry of another resource,
  // which ends the scan.
  TypeRelationRessourcesXi cle{};
  cle.genre1 = g;
  cle.ressource1 = r;
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    if (l.genre1 != g || l.ressource1 != r) return false;
    liens.insert(n);
    return true;
  });
  cle = {};
  cle.genre2 = g;
  cle.ressource2 = r;
  ParcourirIndex(XiRelationRessources, IRR_Ressource2Ressource1, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    if (l.genre2 != g || l.ressource2 != r) return false;
    liens.insert(n);
    return true;
  });
  return TCardinalDynArray(liens.begin(), liens.end());
}

// The availability records of a resource of that genre, copied.
std::vector<TypeDisponibiliteXi> DisponibilitesDe(uint32_t ressource, TypeGenreDisponibilite genre) {
  // Callers add or remove availabilities while they go through this list, so it holds copies of
  // the records and not their numbers.
  std::vector<TypeDisponibiliteXi> v;
  for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(ressource, MasqueRessource)) {
    TypeDisponibiliteXi d{};
    XiLireDans(XiDisponibiliteRessource, n, &d);
    if (d.Genre == uint8_t(genre)) v.push_back(d);
  }
  return v;
}

// Without the port a resource has no known students: the list is empty and a computed headcount
// comes out as 0.
TCardinalDynArray ElevesDe(uint32_t ressource) {
  const auto& eleves = PortRelations().ElevesDeLaRessource;
  return eleves ? eleves(ressource) : TCardinalDynArray{};
}

// A record read as a rectangle of days and places of the day.
struct TypeRectangleDisponibilite {
  // Days j1 to j2 and places p1 to p2 within the day, all bounds included.
  uint32_t j1, j2, p1, p2;
};
// With p = 20, places 45 to 48 give day 2, places 5 to 8, and places 40 to 79 give days 2 to 3,
// places 0 to 19. The reading is exact for a record that stays within one day or covers whole
// days.
TypeRectangleDisponibilite Rectangle(const TypeDisponibiliteXi& d, uint32_t p) {
  return {d.PlaceDebut / p, d.PlaceFin / p, d.PlaceDebut % p, d.PlaceFin % p};
}

}  // namespace

void InstallerPortsServiceRessource(TPortsServiceRessource ports) { PortsRessource() = std::move(ports); }
const TPortsServiceRessource& PortsServiceRessource() { return PortsRessource(); }
// Lets a service add its own ports without erasing those already installed. The work is done on a
// copy, so an exception in completer leaves the installed set as it was.
void CompleterPortsServiceRessource(const std::function<void(TPortsServiceRessource&)>& completer) {
  TPortsServiceRessource ports = PortsRessource();
  completer(ports);
  PortsRessource() = std::move(ports);
}

// TD groups and options share one right. A genre with no case here, such as Groupe, is allowed
// without asking, so a genre that needs a right must get its case in all three of these functions.
bool DroitCreerGenre(G genre) {
  switch (genre) {
    case G::Professeur: return DroitCreerEnseignants();
    case G::Classe: return DroitCreerDiplomes();
    case G::TD:
    case G::Option: return DroitCreerTD();
    case G::Salle: return DroitCreerSalles();
    default: return true;
  }
}
bool DroitSupprimerGenre(G genre) {
  switch (genre) {
    case G::Professeur: return DroitSupprimerEnseignants();
    case G::Classe: return DroitSupprimerDiplomes();
    case G::TD:
    case G::Option: return DroitSupprimerTD();
    case G::Salle: return DroitSupprimerSalles();
    default: return true;
  }
}
bool DroitModifierGenre(G genre) {
  switch (genre) {
    case G::Professeur: return DroitModifierEnseignants();
    case G::Classe: return DroitModifierDiplomes();
    case G::TD:
    case G::Option: return DroitModifierTD();
    case G::Salle: return DroitModifierSalles();
    default: return true;
  }
}

// Builds the name of one element of a series. With a "##" mark the number takes its place: "Groupe
// ##" and 3 give "Groupe 03". Without the mark the number goes in front: "Anglais" gives
// "03Anglais". An empty answer means that the name cannot be made, and the caller must test for
// it.
std::string NomDeSerie(const std::string& modele, uint32_t numero, uint32_t longueur) {
  std::string chiffres = std::to_string(numero);
  if (chiffres.size() < 2) chiffres.insert(0, "0");
  // Up to 99 the two digits exactly fill the place of the mark. From 100 on the whole model is
  // counted with the digits: for a length of 30, a model of 27 characters still takes 100 (27 + 3
  // = 30) and one of 28 is refused.
  const size_t marque = modele.find("##");
  if (marque != std::string::npos) {
    // From 100 on the number may no longer fit the model's place: refused
    // rather than cut, which would give two resources the same name.
    if (numero >= 100 && Longueur(modele) + chiffres.size() > longueur) return {};
    return Couper(modele.substr(0, marque) + chiffres + modele.substr(marque + 2), longueur);
  }
  // Here the model is shortened and the number kept whole, so that names of a series stay
  // distinct: a 30-character model with 7 gives "07" and its first 28 characters. The inner test
  // keeps the unsigned subtraction from wrapping when the digits alone fill the length.
  if (Longueur(modele) + chiffres.size() > longueur)
    return chiffres + Couper(modele, longueur > chiffres.size() ? longueur - chiffres.size() : 0);
  return chiffres + modele;
}

std::span<const TypeTableArgument> TablesArgumentsRessource() {
  // Tells the proxy which table each numeric argument points into. A third entry limits the line
  // to one method, because ANumeroCree is a resource after CreerRessource but a link after
  // AjouterLien. The array is static because the returned span only points to it.
  static constexpr TypeTableArgument tables[] = {
      {"ANumeroRessource", "RESSOURCE"},
      {"ANumeroRessource1", "RESSOURCE"},
      {"ANumeroRessource2", "RESSOURCE"},
      {"ATableauRessources", "RESSOURCE"},
      {"ATabRessources", "RESSOURCE"},
      {"ATableauResultat", "RESSOURCE"},
      {"ANumeroPartition", "PARTITION"},
      {"ATableauPartitions", "PARTITION"},
      {"ANumeroMatiere", "MATIERE"},
      {"ANumeroMatierePerso", "MATIERE"},
      {"ATabMatieres", "MATIERE"},
      {"ANumeroCursus", "CURSUS"},
      {"ANumeroCalendrier", "CALENDRIER"},
      {"ANumeroCree", "RESSOURCE", "CreerRessource"},
      {"ANumeroCree", "RESSOURCE", "Dupliquer"},
      {"ANumeroCree", "RELATIONRESSOURCES", "CreerRelationRessources"},
      {"ANumeroCree", "LIENSPARTIE", "AjouterLien"},
      {"ANumeroCree", "LIBELLECLASSE", "AjouterLibelleClasse"},
      {"ANumeroCree", "RELATIONRESSOURCEMATIERE", "AjouterMatiere"},
  };
  return tables;
}

void TServiceRessource::RecenserServices() {
  RecenserService(IServiceRessource::IID, ProxyAvecTables<IServiceRessource>(TablesArgumentsRessource()));
}

// Never answers null: a base without the table is refused by an exception, which is why callers
// use the result without testing it.
TNetXi* TServiceRessource::TableNommee(const char* nom) const {
  TNetXi* table = BaseServices() ? BaseServices()->TableParNom(nom) : nullptr;
  if (!table) RefuserService<TResultatBaseContexteIncorrect>();
  return table;
}

// Callers that edit or delete usually pass true, which also refuses a genre's default article.
// With false that article can be read like any other.
TypeRessourceXi TServiceRessource::LireRessource(uint32_t numero, bool refuserParDefaut) const {
  TypeRessourceXi r{};
  LireArticleVerifie(Ressources(), numero, refuserParDefaut ? OptionRefuserParDefaut : 0, &r);
  return r;
}

// ---- Creation ---------------------------------------------------------------------------

IPtr<IResultat> TServiceRessource::CreerRessource(G AGenre, const std::string& ACode, const std::string& ANom,
                                                  const std::string& APrenom, uint32_t ANumeroPartition,
                                                  bool ACreerRelationsTDs, uint32_t AEffectif,
                                                  uint32_t& ANumeroCree) {
  // Cleared before any check, so that after a refusal the caller finds 0 and not an old number.
  ANumeroCree = 0;
  TTransactionService transaction(this);
  // The genre is cast from whatever the caller sent and must be checked before the right, since
  // DroitCreerGenre answers true for a value it does not know.
  if (uint8_t(AGenre) >= NombreGenresRessource) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitCreerGenre(AGenre));
  TNetXi* table = Ressources();
  // A part outside any partition is accepted only when it has neither code nor name.
  if (EstGenrePartie(AGenre) && ANumeroPartition == 0 && (!ACode.empty() || !ANom.empty()))
    RefuserSurTable<TResultatBaseCreationImpossible>(table);
  TypePartitionXi partition{};
  if (ANumeroPartition != 0) LireArticleVerifie(TableNommee("PARTITION"), ANumeroPartition, 0, &partition);
  uint32_t classe = 0;
  // Without a class to take it from, the calendar is article 1, the default
  // calendar, as the course and resource tables do.
  uint32_t calendrier = 1;
  uint32_t identPartition = 0;
  // A part follows the class that owns its partition: it takes that class's calendar, and classe
  // is kept for the links made after the creation.
  if (EstGenrePartie(AGenre) && ANumeroPartition != 0) {
    classe = partition.classe;
    calendrier = LireRessource(classe, false).groupe.calendrier;
    identPartition = IdentPartition(ANumeroPartition);
  }
  TypeRessourceXi r;
  InitialiserRessource(r, AGenre, AEffectif);
  // Texts are cut to their width in the stored record: 16 for the code, 30 for the name and the
  // first name.
  r.code.Definir(Couper(ACode, 16));
  r.nom.Definir(Couper(ANom, 30));
  r.prenom.Definir(Couper(APrenom, 30));
  r.identPartition = identPartition;
  if (EstClasseOuPartie(AGenre)) r.groupe.calendrier = calendrier;
  if (AGenre == G::Professeur) {
    // Drawn from the cryptographic source; never traced.
    const uint32_t longueur = PortsRessource().LongueurMotDePasse ? PortsRessource().LongueurMotDePasse() : 0;
    // The length is held to 30 at most: a port answering 8 gives 8, one answering 40 gives 30, and
    // one answering 0 gives the default of 12.
    r.motDePasse.Definir(RandomMot(int32_t(longueur ? std::min<uint32_t>(longueur, 30) : LongueurMotDePasseDefaut),
                                   true, true, true));
  }
  uint32_t numero = 0;
  CreerArticle(table, &r, numero);
  ANumeroCree = numero;
  // A genre's default article gets none of the dependants below.
  if (table->NumeroEstArticleParDefaut(numero)) return nullptr;

  if (AGenre == G::Professeur && PortsRessource().AjouterQuotites) PortsRessource().AjouterQuotites(numero);
  // A class or part starts with an empty label, so later calls to AjouterLibelleClasse find a
  // record to rewrite.
  if (EstClasseOuPartie(AGenre)) {
    uint32_t libelle = 0;
    AjouterLibelleClasse(numero, "", libelle);
  }
  if (AGenre == G::Salle && PortsRessource().AjouterLibelleSalle) PortsRessource().AjouterLibelleSalle(numero);
  uint32_t defaut = 0;
  NumeroPremiereRessourceDuGenre(AGenre, defaut);
  // A new resource starts with the availabilities of its genre's first resource. There is nothing
  // to copy when the genre has no such resource or when it is the one just created.
  if (defaut != 0 && defaut != numero) {
    IPtr<IResultat> ignore;
    CopierDisponibilites(GenreProprietaireRessource, defaut, ignore, numero);
  }
  if (AGenre == G::Classe) {
    if (PortsRessource().CreerPartition) {
      PortsRessource().CreerPartition(numero);
    } else {
      // Until the partition service is there, the first partition is made
      // here, as that service would: no name, the new class.
      TypePartitionXi p;
      InitialiserPartition(p);
      p.classe = numero;
      uint32_t n = 0;
      CreerArticle(TableNommee("PARTITION"), &p, n);
    }
  }
  uint32_t lien = 0;
  // The resource becomes a component of itself. This goes straight to the internal method, which
  // makes the link without the genre rules of CreerRelationRessources.
  CreerRelationInterne(numero, numero, false, lien);
  if (classe != 0) {
    // The class must come first: CreerRelationRessources creates nothing when the first resource
    // is a part.
    CreerRelationRessources(classe, numero, lien, false);
    TCardinalDynArray autres;
    // A new TD group can also be linked to the class's TD groups outside its own partition. These
    // links are optional, and under "cancel on error". Options get none.
    if (AGenre == G::TD && TRessource::Genre(classe) == G::Classe && ACreerRelationsTDs &&
        ComposantesDuGenreHorsPartition(classe, G::TD, ANumeroPartition, autres) > 0) {
      uint32_t crees = 0;
      AjouterLiensAvecTableauRessources(numero, autres, crees, OOT_AnnulerSiErreur, false);
    }
    // Done last, once the new part is attached to the class whose partitions are coloured.
    AttribuerCouleursPartitionsDeLaClasse(classe);
  }
  return nullptr;
}

// Duplicates a class or a part by creating a new resource under a free name, then copying over the
// availabilities, the curriculum customisations and some of the settings. For a class, the
// partitions are duplicated too when the port is there. The whole copy is one transaction.
IPtr<IResultat> TServiceRessource::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TTransactionService transaction(this);
  const TypeRessourceXi r = LireRessource(ANumeroRessource, false);
  const G genre = r.genre;
  if (!EstClasseOuPartie(genre)) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(genre == G::Classe ? DroitCreerDiplomes() : DroitCreerTD());
  const std::string nom = r.nom.Texte();
  TNomCopie copie;
  copie.Initialiser(nom, false, 100, 30);
  // A part of another partition may bear the same name: a TD group or an
  // option tries its own name first.
  std::string candidat = genre == G::Classe ? copie.Suivant() : nom;
  uint32_t cree = 0;
  // Each refusal, whatever its cause, leads to a try with the next copy name. The loop ends on
  // success, when the original has no name to vary, or when no further candidate is left.
  for (;;) {
    try {
      CreerRessource(genre, r.code.Texte(), candidat, r.prenom.Texte(), ANumeroPartition, true, 0, cree);
    } catch (EResultat&) {
      cree = 0;
    }
    if (cree != 0 || nom.empty() || copie.EstEpuise()) break;
    candidat = copie.Suivant();
    if (candidat.empty()) break;
  }
  TypeRessourceXi nouvelle = LireRessource(cree, false);
  IPtr<IResultat> ignore;
  CopierDisponibilites(GenreProprietaireRessource, ANumeroRessource, ignore, cree);
  if (PortsRessource().CopierPersonnalisationsCursus) PortsRessource().CopierPersonnalisationsCursus(ANumeroRessource, cree);
  // Only the fields listed here come from the original. The others keep what the creation gave
  // them, such as the new record's own ident and the entered headcount, which was passed as 0.
  nouvelle.maxHeuresJour = r.maxHeuresJour;
  nouvelle.maxHeuresHebdo = r.maxHeuresHebdo;
  nouvelle.horsEnseignement = r.horsEnseignement;
  nouvelle.groupe.calendrier = r.groupe.calendrier;
  nouvelle.groupe.cursus = r.groupe.cursus;
  nouvelle.groupe.liensSelonEleves = r.groupe.liensSelonEleves;
  ModifierArticle(Ressources(), cree, &nouvelle);
  if (genre == G::Classe) {
    TCardinalDynArray partitions;
    PartitionsDeLaClasse(ANumeroRessource, partitions);
    if (PortsRessource().DupliquerPartition)
      for (uint32_t p : partitions) PortsRessource().DupliquerPartition(p, cree);
  }
  AttribuerCouleursPartitionsDeLaClasse(cree);
  // Set only here, so a failure in one of the copying steps leaves the caller with 0.
  ANumeroCree = cree;
  return nullptr;
}

// Creates ANombreACreer TD groups or options in each partition, with names and codes numbered from
// a model. A refused creation is recorded in the result and the series goes on, so
// ATableauResultat holds the resources that were created, in ascending order, even when others
// failed.
IPtr<IResultat> TServiceRessource::CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo,
                                                                bool AAvecNomPartition, bool AHorsDecomptesHoraires,
                                                                std::string AModeleCode, std::string AModeleNom,
                                                                uint32_t ANombreACreer, TC ATableauPartitions,
                                                                bool ACreerTD, int32_t ATailleMaxDiplEtPart,
                                                                OOT AOption, TC& ATableauResultat) {
  ATableauResultat.clear();
  std::set<uint32_t> crees;
  const G genre = ACreerTD ? G::TD : G::Option;
  // A negative size counts as 0, which would otherwise become a huge unsigned length.
  const size_t taille = size_t(std::max(ATailleMaxDiplEtPart, 0));
  auto* resultat = Nouveau<TResultatBaseModificationTableauPartielle>(Ressources());
  IPtr<IResultat> garde = AdopterResultat(resultat);
  for (uint32_t p : ATableauPartitions) {
    TypePartitionXi partition{};
    LireArticleVerifie(TableNommee("PARTITION"), p, 0, &partition);
    const TypeRessourceXi classe = LireRessource(partition.classe, false);
    // With a size of 4, class "Licence 1", partition "Langues" and model "Gr ##" give the name
    // model "Lice Lang Gr ##". The partition name is used for TD groups only. The whole is cut to
    // the 30 characters of the stored name.
    std::string modeleNom;
    if (AAvecNomPromo) modeleNom += Couper(classe.nom.Texte(), taille) + " ";
    if (AAvecNomPartition && ACreerTD) modeleNom += Couper(partition.nom.Texte(), taille) + " ";
    modeleNom = Couper(modeleNom + AModeleNom, 30);
    std::string modeleCode = Couper(AModeleCode, 16);
    if (AAvecCodePromo) {
      std::string code = classe.code.Texte();
      const size_t m = Longueur(modeleCode);
      // The class code gives way to the model so that both and the space between them fit in 16: a
      // model of 6 characters leaves 9 for the class code, 9 + 1 + 6 = 16.
      if (Longueur(code) + m > 15) code = Couper(code, m < 15 ? 15 - m : 0);
      modeleCode = code + " " + modeleCode;
    }
    uint32_t n = 0;
    for (uint32_t k = 0; k < ANombreACreer; ++k) {
      // The number follows the names tried and not the resources made. If the name for 02 is
      // already taken in this genre, a series of three gets 01, 03 and 04.
      ++n;
      std::string nom = NomDeSerie(modeleNom, n, 30);
      while (!nom.empty() && CompterHomonymes(genre, nom) > 0) nom = NomDeSerie(modeleNom, ++n, 30);
      if (nom.empty()) {
        // The names of this partition cannot be made: its series ends here.
        auto* refus = Nouveau<TResultatBaseCreationImpossible>(Ressources());
        IPtr<IResultat> r = AdopterResultat(refus);
        resultat->EnregistrerResultat(r.get(), n, AOption);
        break;
      }
      // The code takes the number that the name ended up with. It is built at a width of 255 and
      // cut to 16 afterwards, so a long code is shortened and does not end the series. A code
      // model without the mark is used as it is for every element.
      const std::string code =
          modeleCode.find("##") != std::string::npos ? Couper(NomDeSerie(modeleCode, n, 255), 16) : modeleCode;
      // Each creation is a transaction of its own; its failure is the
      // element's and the series goes on.
      IPtr<IResultat> echec;
      try {
        uint32_t numero = 0;
        CreerRessource(genre, code, nom, "", p, ACreerTD, 0, numero);
        crees.insert(numero);
        if (ACreerTD && AHorsDecomptesHoraires && PortsRessource().ModifierHorsEnseignement)
          PortsRessource().ModifierHorsEnseignement(numero, true);
      } catch (EResultat& e) {
        echec = ErreurDeException(e);
      }
      resultat->EnregistrerResultat(echec.get(), n, AOption);
    }
  }
  ATableauResultat.assign(crees.begin(), crees.end());
  IPtr<IResultat> reponse;
  resultat->ResultatFinal(reponse, AOption);
  return reponse;
}

// ---- Composition links ------------------------------------------------------------------------

void TServiceRessource::CreerRelationInterne(uint32_t a, uint32_t b, bool obligatoire, uint32_t& numero) {
  // Creates the link without looking for an existing one or checking genres; that is left to the
  // callers. Code and name are copied from both resources, and MettreAJourRelationsDeLaRessource
  // has to refresh the copies whenever one of them is renamed.
  TNetXi* liens = TableNommee("RELATIONRESSOURCES");
  const TypeRessourceXi ra = LireRessource(a, false);
  const TypeRessourceXi rb = LireRessource(b, false);
  TypeRelationRessourcesXi l;
  InitialiserRelationRessources(l);
  l.genre1 = ra.genre;
  l.ressource1 = a;
  l.code1 = ra.code;
  l.nom1 = ra.nom;
  l.genre2 = rb.genre;
  l.ressource2 = b;
  l.code2 = rb.code;
  l.nom2 = rb.nom;
  l.obligatoire = obligatoire;
  l.deplie = false;
  l.visible = true;
  CreerArticle(liens, &l, numero);
}

IPtr<IResultat> TServiceRessource::CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                           uint32_t& ANumeroCree, bool AObligatoire) {
  TTransactionService transaction(this);
  // The link of a resource to itself skips the genre rules below, which would refuse it for a
  // part.
  if (ANumeroRessource1 == ANumeroRessource2) {
    CreerRelationInterne(ANumeroRessource1, ANumeroRessource1, AObligatoire, ANumeroCree);
    return nullptr;
  }
  const G a = LireRessource(ANumeroRessource1, false).genre;
  const G b = LireRessource(ANumeroRessource2, false).genre;
  // A teacher and a class or part cannot be composed, in whichever order they are given.
  if ((a == G::Professeur && EstClasseOuPartie(b)) || (b == G::Professeur && EstClasseOuPartie(a)))
    RefuserService<TResultatBaseContexteIncorrect>();
  // A part cannot contain another part. With any other second resource the call answers success
  // but creates nothing, and ANumeroCree keeps its value.
  if (EstGenrePartie(a)) {
    if (EstGenrePartie(b)) RefuserService<TResultatBaseContexteIncorrect>();
    return nullptr;
  }
  CreerRelationInterne(ANumeroRessource1, ANumeroRessource2, AObligatoire, ANumeroCree);
  // Done after the link exists, so that a group's new sum includes the member just added.
  if (a == G::Groupe || a == G::Classe) MettreAJourEffectifCalcule(ANumeroRessource1);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1,
                                                                        uint32_t ANumeroRessource2) {
  TTransactionService transaction(this);
  VerifierArticle(Ressources(), ANumeroRessource1, 0);
  VerifierArticle(Ressources(), ANumeroRessource2, 0);
  uint32_t ab = 0, ba = 0;
  TNetXi* liens = TableNommee("RELATIONRESSOURCES");
  // The link may be stored in one direction or in both. Having neither is an error here, unlike
  // SupprimerLien, which ignores a missing link.
  if (!RelationsEntreRessources(ANumeroRessource1, ANumeroRessource2, ab, ba))
    RefuserSurTable<TResultatBaseArticleInexistant>(liens);
  if (ab) SupprimerArticle(liens, ab);
  // For a resource linked to itself both searches can give the same record, which must be deleted
  // only once.
  if (ba && ba != ab) SupprimerArticle(liens, ba);
  return nullptr;
}

// ---- Links between parts -----------------------------------------------------------------------

bool TServiceRessource::LiensSelonAutresClasses() const {
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseServices());
  return configuration && configuration->LienSelonAutresClasses();
}

void TServiceRessource::VerifierDroitsLien(uint32_t a, uint32_t b) const {
  // A number that names nothing reads as a teacher here and asks for nothing.
  bool classe = false, partie = false;
  // Both ends are looked at before any right is asked: a link between a class and a part asks for
  // the diploma right and the TD right.
  for (uint32_t r : {a, b}) {
    if (!TRessource::Existe(r)) continue;
    const G g = TRessource::Genre(r);
    classe = classe || g == G::Classe;
    partie = partie || EstGenrePartie(g);
  }
  if (classe) VerifierDroit(DroitModifierDiplomes());
  if (partie) VerifierDroit(DroitModifierTD());
}

// Writes one direction only. A link between parts is a pair of records, so callers must create
// both a to b and b to a; ModifierObligatoire refuses a link that lacks one of them.
void TServiceRessource::CreerLienPartie(uint32_t a, uint32_t b, bool obligatoire, uint32_t& numero) {
  TNetXi* table = TableNommee("LIENSPARTIE");
  TypeLiensPartieXi l;
  InitialiserLiensPartie(l);
  l.ressource1 = a;
  l.ressource2 = b;
  l.obligatoire = obligatoire;
  CreerArticle(table, &l, numero);
}

// Links two parts or classes after checking rights and compatibility, and stores the link in both
// directions. A pair already linked gets no second pair of records.
IPtr<IResultat> TServiceRessource::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                               bool AObligatoire, uint32_t& ANumeroCree) {
  TTransactionService transaction(this);
  TNetXi* table = TableNommee("LIENSPARTIE");
  const uint32_t a = ANumeroRessource1, b = ANumeroRessource2;
  VerifierDroitsLien(a, b);
  if (a == b) RefuserSurTable<TResultatBaseCreationImpossible>(table);
  // Refuses a link between a class and one of its own parts: both lead to the same main resource
  // and one of them is the class.
  if (TRessource::Existe(a) && TRessource::Existe(b) && RessourcePrincipale(a) == RessourcePrincipale(b) &&
      (TRessource::Genre(a) == G::Classe || TRessource::Genre(b) == G::Classe))
    RefuserService<TResultatBaseLiensPartieEntreClasseEtTDOption>();
  bool obligatoire = AObligatoire;
  // A link that involves an option is never mandatory.
  if (TRessource::Genre(a) == G::Option || TRessource::Genre(b) == G::Option) obligatoire = false;
  // Only case 0 breaks. The others leave by an exception, so they cannot run on into the next
  // case.
  switch (TesterCreationLienPartie(a, b)) {
    case 0: break;
    case 1: RefuserService<TResultatBaseContexteIncorrect>();
    case 2: RefuserService<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
    case 3: RefuserService<TResultatBaseIncompatibiliteKvdLiensPartie>();
    default: RefuserSurTable<TResultatBaseCreationImpossible>(table);
  }
  uint8_t existant = 0;
  // Asking again can turn an optional link into a mandatory one but never the reverse. ANumeroCree
  // is not set on this path.
  if (LienEntreParties(a, b, existant)) {
    if (obligatoire && !existant) ModifierObligatoire(a, b, true);
    return nullptr;
  }
  uint32_t premier = 0;
  CreerLienPartie(a, b, obligatoire, premier);
  // The caller receives the number of the second record, the one from b to a.
  CreerLienPartie(b, a, obligatoire, ANumeroCree);
  return nullptr;
}

// Links one resource to each of an array, every link in the transaction of its own AjouterLien.
// ANbLiensCrees is added to and not reset, so the caller starts it at 0; a pair that was already
// linked counts as well, since AjouterLien answers success for it.
IPtr<IResultat> TServiceRessource::AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource,
                                                                     const TC& ATableauRessources,
                                                                     uint32_t& ANbLiensCrees, OOT AOption,
                                                                     bool AObligatoire) {
  VerifierArticle(Ressources(), ANumeroRessource, 0);
  auto unElement = [&](uint32_t s) {
    uint32_t numero = 0;
    IPtr<IResultat> r = AjouterLien(ANumeroRessource, s, AObligatoire, numero);
    if (EstSucces(r.get())) ++ANbLiensCrees;
    return r;
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, TableNommee("LIENSPARTIE"),
                                                                       ATableauRessources, AOption, unElement);
}

void TServiceRessource::ModifierObligatoire(uint32_t a, uint32_t b, bool obligatoire) {
  TNetXi* table = TableNommee("LIENSPARTIE");
  TypeLiensPartieXi ab{}, ba{};
  const uint32_t nab = ChercherLienPartie(a, b, false, ab);
  const uint32_t nba = ChercherLienPartie(b, a, false, ba);
  // Both directions must exist before either is written. Each record is then written only when its
  // flag differs, so asking for the state already held writes nothing.
  if (!nab || !nba) RefuserSurTable<TResultatBaseArticleInexistant>(table);
  if (bool(ab.obligatoire) != obligatoire) {
    ab.obligatoire = obligatoire;
    ModifierArticle(table, nab, &ab);
  }
  if (bool(ba.obligatoire) != obligatoire) {
    ba.obligatoire = obligatoire;
    ModifierArticle(table, nba, &ba);
  }
}

IPtr<IResultat> TServiceRessource::ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1,
                                                                              uint32_t ANumeroRessource2,
                                                                              bool AObligatoire) {
  TTransactionService transaction(this);
  VerifierArticle(Ressources(), ANumeroRessource1, 0);
  VerifierArticle(Ressources(), ANumeroRessource2, 0);
  ModifierObligatoire(ANumeroRessource1, ANumeroRessource2, AObligatoire);
  return nullptr;
}

// Removes both directions of a link. A missing link, or a mandatory one when memeObligatoire is
// false, is left without an error, so callers see success either way. Whether the link is
// mandatory is read from the record that goes from a to b.
void TServiceRessource::SupprimerLienInterne(uint32_t a, uint32_t b, bool memeObligatoire) {
  TNetXi* table = TableNommee("LIENSPARTIE");
  TypeLiensPartieXi ab{}, ba{};
  const uint32_t nab = ChercherLienPartie(a, b, false, ab);
  const uint32_t nba = ChercherLienPartie(b, a, false, ba);
  // A mandatory link survives unless asked for.
  if (!nab || (!memeObligatoire && ab.obligatoire)) return;
  SupprimerArticle(table, nab);
  if (nba) SupprimerArticle(table, nba);
}

IPtr<IResultat> TServiceRessource::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                 bool AMemeObligatoire) {
  TTransactionService transaction(this);
  VerifierArticle(Ressources(), ANumeroRessource1, 0);
  VerifierArticle(Ressources(), ANumeroRessource2, 0);
  VerifierDroitsLien(ANumeroRessource1, ANumeroRessource2);
  SupprimerLienInterne(ANumeroRessource1, ANumeroRessource2, AMemeObligatoire);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources,
                                                         bool AMemeObligatoire, OOT AOption) {
  VerifierArticle(Ressources(), ANumeroRessource1, 0);
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableNommee("LIENSPARTIE"), ATableauRessources, AOption,
      [&](uint32_t b) { return SupprimerLien(ANumeroRessource1, b, AMemeObligatoire); });
}

IPtr<IResultat> TServiceRessource::SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                         OOT AOption) {
  VerifierArticle(Ressources(), ANumeroRessource, 0);
  TCardinalDynArray liees;
  // The partners are collected into an array before the first deletion, because each deletion
  // changes the links they were read from.
  PartenairesDeLaPartie(ANumeroRessource, false, false, liees);
  if (liees.empty()) return nullptr;
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableNommee("LIENSPARTIE"), liees, AOption,
      [&](uint32_t b) { return SupprimerLien(ANumeroRessource, b, AMemeObligatoire); });
}

// Makes mandatory the existing links whose two ends share students, for a class set to let its
// students decide. It creates no link and never turns one back into an optional one. Any other
// resource is left alone.
void TServiceRessource::RendreObligatoiresLiensSelonEleves(uint32_t classe) {
  const TypeRessourceXi c = LireRessource(classe, true);
  if (c.genre != G::Classe || !c.groupe.liensSelonEleves) return;
  auto communs = [](uint32_t a, uint32_t b) { return AutresElevesCommuns(a, b, 0); };
  TCardinalDynArray tds;
  TDDeLaClasse(classe, tds);
  // Starting j after i visits each pair once: four TD groups give six pairs. One visit is enough,
  // because ModifierObligatoire updates both directions.
  for (size_t i = 0; i < tds.size(); ++i)
    for (size_t j = i + 1; j < tds.size(); ++j)
      if (ExisteLienEntreParties(tds[i], tds[j]) && communs(tds[i], tds[j]))
        ModifierObligatoireLiensEntreLesRessources(tds[i], tds[j], true);
  if (LiensSelonAutresClasses()) {
    TCardinalDynArray liees;
    PartenairesDeLaPartie(classe, false, false, liees);
    for (uint32_t autre : liees)
      if (TRessource::Genre(autre) == G::Classe && ExisteLienEntreParties(classe, autre) && communs(classe, autre))
        ModifierObligatoireLiensEntreLesRessources(classe, autre, true);
  }
}

// Applies the same rule of shared students to every link between two classes, whatever the setting
// of each class.
void TServiceRessource::RendreObligatoiresLiensAutresClasses() {
  TCardinalDynArray liens;
  LiensPartieEntreClasses(liens);
  for (uint32_t n : liens) {
    TypeLiensPartieXi l{};
    if (!XiLireDans(XiLiensPartie, n, &l)) continue;
    const uint32_t a = l.ressource1, b = l.ressource2;
    // Should a link be listed in both directions, the second visit writes nothing, since
    // ModifierObligatoire compares before it writes.
    if (AutresElevesCommuns(a, b, 0)) ModifierObligatoireLiensEntreLesRessources(a, b, true);
  }
}

// Handles each class by its own setting first, then the links between classes if the configuration
// asks for them. The default class is left out.
IPtr<IResultat> TServiceRessource::TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() {
  TCardinalDynArray classes;
  RessourcesDuGenreHorsDefaut(G::Classe, classes);
  for (uint32_t c : classes) RendreObligatoiresLiensSelonEleves(c);
  if (LiensSelonAutresClasses()) RendreObligatoiresLiensAutresClasses();
  return nullptr;
}

// Clears the flag on every mandatory record. As the loop covers all the records, the two
// directions of a link are each reached on their own and need not be searched for as a pair.
IPtr<IResultat> TServiceRessource::TransformerLiensObligatoiresEnFacultatifs() {
  TNetXi* table = TableNommee("LIENSPARTIE");
  TCardinalDynArray liens;
  TousLesLiensPartie(liens);
  for (uint32_t n : liens) {
    TypeLiensPartieXi l{};
    if (!XiLireDans(XiLiensPartie, n, &l) || !l.obligatoire) continue;
    l.obligatoire = false;
    ModifierArticle(table, n, &l);
  }
  return nullptr;
}

// ---- Class labels -----------------------------------------------------------------------------------

IPtr<IResultat> TServiceRessource::AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle,
                                                        uint32_t& ANumeroCree) {
  // The label belongs to a class or a part and asks for the right to modify that genre, which
  // CreerRessource needs as well because it calls this for each new one.
  const G g = LireRessource(ANumeroRessource, false).genre;
  if (!EstClasseOuPartie(g)) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitModifierGenre(g));
  TNetXi* table = TableNommee("LIBELLECLASSE");
  TypeLibelleXi libelle{};
  // A resource keeps a single label: an existing one is rewritten and its number is returned as
  // ANumeroCree. The text is cut to 73 characters in both cases.
  if (const uint32_t n = NumeroLibelleDeClasse(ANumeroRessource)) {
    XiLireDans(XiLibelleClasse, n, &libelle);
    libelle.NomComplet.Definir(Couper(ALibelle, 73));
    ModifierArticle(table, n, &libelle);
    ANumeroCree = n;
    return nullptr;
  }
  InitialiserLibelleClasse(libelle);
  libelle.Ressource = ANumeroRessource;
  libelle.NomComplet.Definir(Couper(ALibelle, 73));
  CreerArticle(table, &libelle, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::EffacerLibelleClasse(uint32_t ANumeroRessource) {
  const G g = LireRessource(ANumeroRessource, false).genre;
  if (!EstClasseOuPartie(g)) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitModifierGenre(g));
  // A resource without a label is not an error, which lets SupprimerCascade call this for every
  // class or part.
  if (const uint32_t n = NumeroLibelleDeClasse(ANumeroRessource)) SupprimerArticle(TableNommee("LIBELLECLASSE"), n);
  return nullptr;
}

// ---- Deletion ------------------------------------------------------------------------------------------

void TServiceRessource::SupprimerCascade(uint32_t R) {
  // Removes everything that depends on the resource, then the resource itself. Several of the
  // calls below read the resource again, so its record has to go last. The caller must hold a
  // transaction, since a refusal halfway leaves by an exception. The default article of a genre is
  // refused by this read.
  const TypeRessourceXi r = LireRessource(R, true);
  const G g = r.genre;
  VerifierDroit(DroitSupprimerGenre(g));
  const TPortsServiceRessource& p = PortsRessource();
  uint32_t classe = 0;
  // Noted now, while the part is still attached to its class; the partition colours are recomputed
  // from it at the very end.
  if (EstGenrePartie(g)) classe = RessourcePrincipale(R);
  if (g == G::Salle && r.salle.nombreSalles > 1 && p.DissocierSallesDuGroupe) p.DissocierSallesDuGroupe(R);
  if (g == G::Classe) {
    TCardinalDynArray partitions;
    if (PartitionsDeLaClasse(R, partitions) > 0) {
      if (p.SupprimerPartitions) {
        p.SupprimerPartitions(R);
      } else {
        // Until the partition service is there, the class's partitions go
        // with it, as they came with it.
        std::sort(partitions.rbegin(), partitions.rend());
        for (uint32_t n : partitions) SupprimerArticle(TableNommee("PARTITION"), n);
      }
    }
  }
  if (EstClasseOuPartie(g) && p.DetacherDesProgrammes) {
    try {
      p.DetacherDesProgrammes(R);
    } catch (EResultat&) {
      // The programmes keep no service of a deleted resource either way.
    }
  }
  const TCardinalDynArray eleves = ElevesDe(R);
  if (!eleves.empty()) {
    // The right over students is asked only when the resource has some, so an empty class can be
    // deleted without it.
    VerifierDroit(DroitModifierEtudiants());
    if (p.RetirerEleve)
      for (uint32_t e : eleves) p.RetirerEleve(e, R);
  }
  if (p.EnleverPersonnalisationsCursus) p.EnleverPersonnalisationsCursus(R);
  EnleverToutesLesProtections(R, OOT_AnnulerSiErreur);
  const TCardinalDynArray compositions = CompositionsDeLaRessource(R);
  for (uint32_t l : compositions) SupprimerArticle(TableNommee("RELATIONRESSOURCES"), l);
  // Mandatory links go too: with false they would survive and name a resource that no longer
  // exists.
  SupprimerTousLesLiens(R, true, OOT_AnnulerSiErreur);
  if (EstClasseOuPartie(g)) {
    EffacerLibelleClasse(R);
    if (p.RetirerDesDiplomesPreferentiels) p.RetirerDesDiplomesPreferentiels(R);
  }
  if (g == G::Salle && p.EffacerLibelleSalle) p.EffacerLibelleSalle(R);
  IPtr<IResultat> ignore;
  SupprimerToutesLesDisponibilites(R, GenreProprietaireRessource, ignore);
  EnleverToutesLesMatieres(R, OOT_AnnulerSiErreur);
  // One value for each family of genres: 1 for teachers, 2 for classes and parts, 4 for rooms. 0
  // means that there are no sub-families to remove, as for a group.
  const uint8_t famille = g == G::Professeur ? 1 : EstClasseOuPartie(g) ? 2 : g == G::Salle ? 4 : 0;
  if (famille && p.EnleverSousFamilles) p.EnleverSousFamilles(R, famille);
  if (p.SupprimerApports) p.SupprimerApports(R);
  if (g == G::Professeur && p.SupprimerDependancesProfesseur) p.SupprimerDependancesProfesseur(R);
  // Must come before the record is deleted, because it reads the resource again to check that it
  // is a teacher.
  if (g == G::Professeur) SupprimerDiplomesDuProfesseur(R);
  if (p.SupprimerRelationsCours) p.SupprimerRelationsCours(R);
  SupprimerArticle(Ressources(), R);
  // The class is tested because it may itself have been deleted before its part.
  if (classe != 0 && TRessource::Existe(classe)) AttribuerCouleursPartitionsDeLaClasse(classe);
}

IPtr<IResultat> TServiceRessource::Supprimer(uint32_t ANumeroRessource) {
  TTransactionService transaction(this);
  // A number that no longer exists counts as success, so a resource named twice in an array does
  // not fail the second time.
  if (!TRessource::Existe(ANumeroRessource)) return nullptr;
  try {
    SupprimerCascade(ANumeroRessource);
  } catch (EResultat& e) {
    // The caller learns that the deletion failed, and why underneath.
    auto* suppression = Nouveau<TResultatBaseSuppressionImpossible>(Ressources());
    IPtr<IResultat> garde = AdopterResultat(suppression);
    suppression->AjouterResultat(e.GetResultat().get());
    throw EResultat(garde);
  }
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceRessource, const TC&, Ressources())

// ---- Properties ---------------------------------------------------------------------------------

IPtr<IResultat> TServiceRessource::Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) {
  // Replaces the whole record by the caller's, after checking its table, its genre, the right and
  // the articles it refers to.
  TNetXi* table = Ressources();
  const TypeRessourceXi stockee = LireRessource(ANumeroRessource, true);
  // The table must be the resource table, because the copy below reads a full resource record from
  // the caller's bytes.
  if (!ARessource || !ARessource->Article || BaseServices()->TableParNom(ARessource->NomTable) != table)
    RefuserService<TResultatBaseContexteIncorrect>();
  TypeRessourceXi nouvelle;
  // Checks and writing are both done on this local copy, so the caller's article is never altered.
  std::memcpy(&nouvelle, ARessource->Article, sizeof nouvelle);
  // The record keeps its kind: the right asked is the stored kind's, so a
  // right over one kind never turns a resource of another into it.
  if (nouvelle.genre != stockee.genre) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitModifierGenre(stockee.genre));
  // 0 means no reference and is accepted. A table that the base does not have is not checked.
  auto reference = [&](const char* nom, uint32_t numero) {
    TNetXi* t = BaseServices()->TableParNom(nom);
    if (numero != 0 && t) VerifierArticle(t, numero, 0);
  };
  // Each genre fills its own part of the record, so only the references that have a meaning for
  // the stored genre are checked.
  switch (stockee.genre) {
    case G::Professeur:
      reference("CIVILITE", nouvelle.prof.civilite);
      reference("STATUTPROFESSEUR", nouvelle.prof.statut);
      reference("LIEU", nouvelle.lieu);
      break;
    case G::Salle: reference("SITE", nouvelle.salle.site); break;
    default:
      reference("CALENDRIER", nouvelle.groupe.calendrier);
      reference("CURSUS", nouvelle.groupe.cursus);
      break;
  }
  // The ident and the position always stay those of the stored record, whatever the caller sent.
  nouvelle.ident = stockee.ident;
  nouvelle.position = stockee.position;
  ModifierArticle(table, ANumeroRessource, &nouvelle);
  return nullptr;
}

void TServiceRessource::MettreAJourRelationsDeLaRessource(uint32_t ressource, OOT option) {
  const TypeRessourceXi r = LireRessource(ressource, false);
  TNetXi* table = TableNommee("RELATIONRESSOURCES");
  auto unElement = [&](uint32_t n) {
    TypeRelationRessourcesXi l{};
    XiLireDans(XiRelationRessources, n, &l);
    // Two separate tests and not an else: in the link of a resource to itself, both sides need the
    // new code and name.
    if (l.ressource1 == ressource) {
      l.code1 = r.code;
      l.nom1 = r.nom;
    }
    if (l.ressource2 == ressource) {
      l.code2 = r.code;
      l.nom2 = r.nom;
    }
    ModifierArticle(table, n, &l);
    return IPtr<IResultat>();
  };
  ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, table, CompositionsDeLaRessource(ressource), option,
                                                                unElement);
}

namespace {
// A single property change: read, check the standard right, change, write.
// The change answers false when there is nothing to write.
template <class F>
void ChangerPropriete(TNetXi* table, uint32_t numero, const TypeRessourceXi& lue, F&& changer) {
  // The change is made on a copy, and the right is judged on the genre read from the base before
  // changer touches anything.
  TypeRessourceXi r = lue;
  VerifierDroit(DroitModifierGenre(r.genre));
  if (changer(r)) TServicesBaseTransactionnel::ModifierArticle(table, numero, &r);
}
}  // namespace

namespace {
// The field takes the text (cut to its width); whether it changed.
template <class C>
bool ChangerTexte(C& champ, const std::string& texte) {
  // Compared after the cut, so a difference beyond the width counts as no change: adding a 31st
  // character to a 30-character name writes nothing and leaves the links alone.
  const C avant = champ;
  champ.Definir(texte);
  return champ.Octets() != avant.Octets();
}
}  // namespace

IPtr<IResultat> TServiceRessource::ModifierNomOuCode(uint32_t ressource,
                                                     const std::function<bool(TypeRessourceXi&)>& changer) {
  // The record and the copies held by its composition links change together; a failure in one of
  // the links undoes the new name as well.
  TTransactionService transaction(this);
  bool change = false;
  ChangerPropriete(Ressources(), ressource, LireRessource(ressource, true), [&](TypeRessourceXi& r) {
    change = changer(r);
    return change;
  });
  // The composition links keep copies of the code and name for their indexes.
  if (change) MettreAJourRelationsDeLaRessource(ressource, OOT_AnnulerSiErreur);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) {
  return ModifierNomOuCode(ANumeroRessource, [&](TypeRessourceXi& r) { return ChangerTexte(r.nom, ANom); });
}

IPtr<IResultat> TServiceRessource::ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) {
  return ModifierNomOuCode(ANumeroRessource, [&](TypeRessourceXi& r) { return ChangerTexte(r.code, ACode); });
}

IPtr<IResultat> TServiceRessource::ModifierNomTableau(const TC& ATableauRessources, const std::string& ANom,
                                                      OOT AOption) {
  // Under "cancel on error" the whole array is one change.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierNom(n, ANom); },
      TypeTransactionTableau::SiAnnulerSiErreur);
}

IPtr<IResultat> TServiceRessource::ModifierCodeTableau(const TC& ATableauRessources, const std::string& ACode,
                                                       OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierCode(n, ACode); },
      TypeTransactionTableau::SiAnnulerSiErreur);
}

IPtr<IResultat> TServiceRessource::ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) {
  ChangerPropriete(Ressources(), ANumeroRessource, LireRessource(ANumeroRessource, true),
                   [&](TypeRessourceXi& r) {
                     r.maxHeuresJour = AMaxHeuresJour;
                     return true;
                   });
  return nullptr;
}

IPtr<IResultat> TServiceRessource::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) {
  ChangerPropriete(Ressources(), ANumeroRessource, LireRessource(ANumeroRessource, true),
                   [&](TypeRessourceXi& r) {
                     r.maxHeuresHebdo = AMaxHeuresHebdo;
                     return true;
                   });
  return nullptr;
}

// The array form of a change of one value of one resource: the change run
// on each resource of the array through the services' array loop, whose
// result tells the resources left as they were.
#define VT_RESSOURCE_TABLEAU(Methode, Unitaire, TypeValeur)                                                  \
  IPtr<IResultat> TServiceRessource::Methode(const TC& ATableauRessources, TypeValeur AValeur, OOT AOption) { \
    return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(                                     \
        this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return Unitaire(n, AValeur); });   \
  }

VT_RESSOURCE_TABLEAU(ModifierMHJDuTableau, ModifierMaxHeuresJour, uint32_t)

VT_RESSOURCE_TABLEAU(ModifierMHHDuTableau, ModifierMaxHeuresHebdo, uint32_t)

void TServiceRessource::MettreAJourEffectifGroupe(uint32_t groupe) {
  // Sums the headcounts of the members that are classes or parts: 24 and 30 give 54. Other members
  // add nothing. No right is asked, because this only follows from a change already checked
  // elsewhere.
  TypeRessourceXi g = LireRessource(groupe, false);
  if (g.genre != G::Groupe) return;
  TCardinalDynArray membres;
  ComposantesDuGroupe(groupe, membres);
  uint32_t somme = 0;
  for (uint32_t m : membres)
    if (EstClasseOuPartie(TRessource::Genre(m))) somme += EffectifRessource(m);
  // The group is written only when its sum has changed.
  if (g.effectifCalcule == somme) return;
  g.effectifCalcule = somme;
  ModifierArticle(Ressources(), groupe, &g);
}

IPtr<IResultat> TServiceRessource::ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) {
  TTransactionService transaction(this);
  TypeRessourceXi r = LireRessource(ANumeroRessource, true);
  if (r.genre == G::Professeur) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitModifierGenre(r.genre));
  // A protected resource is refused even when the user holds the right over its genre.
  if (RessourceProtegee(ANumeroRessource)) RefuserService<TResultatBaseArticleProtege>();
  r.effectifSaisi = AEffectif;
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  if (EstClasseOuPartie(r.genre)) {
    TCardinalDynArray groupes;
    // The groups that contain the resource hold a sum of headcounts, so they are recomputed after
    // its own record is written.
    GroupesContenantLaRessource(r.genre, ANumeroRessource, groupes);
    for (uint32_t g : groupes) MettreAJourEffectifGroupe(g);
  }
  return nullptr;
}

VT_RESSOURCE_TABLEAU(ModifierEffectifDuTableau, ModifierEffectifSaisi, uint32_t)

IPtr<IResultat> TServiceRessource::MettreAJourEffectifCalcule(uint32_t ANumeroRessource) {
  TTransactionService transaction(this);
  TypeRessourceXi r = LireRessource(ANumeroRessource, true);
  if (r.genre == G::Professeur || r.genre == G::Salle) RefuserService<TResultatBaseContexteIncorrect>();
  // A group's figure comes from its members and not from students, so it has a path of its own.
  // For a class or a part the figure is the number of its students.
  if (r.genre == G::Groupe) {
    MettreAJourEffectifGroupe(ANumeroRessource);
    return nullptr;
  }
  VerifierDroit(DroitModifierGenre(r.genre));
  const TCardinalDynArray eleves = ElevesDe(ANumeroRessource);
  r.effectifCalcule = uint32_t(eleves.size());
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  TCardinalDynArray groupes;
  GroupesContenantLaRessource(r.genre, ANumeroRessource, groupes);
  for (uint32_t g : groupes) MettreAJourEffectifGroupe(g);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) {
  TTransactionService transaction(this);
  // 0 is accepted and takes the curriculum away.
  VerifierArticle(TableNommee("CURSUS"), ANumeroCursus, OptionZeroAccepte);
  TypeRessourceXi r = LireRessource(ANumeroRessource, false);
  if (!EstClasseOuPartie(r.genre)) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierDroit(DroitModifierGenre(r.genre));
  return ChangerCursusOuCalendrier(ANumeroRessource, r, r.groupe.cursus, ANumeroCursus);
}

// champ must refer to a field inside r: setting it changes the record that is then written. The
// curriculum customisations are removed only when the value really changes, so giving the same one
// again keeps them.
IPtr<IResultat> TServiceRessource::ChangerCursusOuCalendrier(uint32_t ressource, TypeRessourceXi& r, uint32_t& champ,
                                                             uint32_t valeur) {
  if (champ == valeur) return nullptr;
  champ = valeur;
  ModifierArticle(Ressources(), ressource, &r);
  if (PortsRessource().EnleverPersonnalisationsCursus) PortsRessource().EnleverPersonnalisationsCursus(ressource);
  return nullptr;
}

VT_RESSOURCE_TABLEAU(ModifierCursusDuTableau, ModifierCursus, uint32_t)

IPtr<IResultat> TServiceRessource::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
  TTransactionService transaction(this);
  VerifierArticle(TableNommee("CALENDRIER"), ANumeroCalendrier, OptionZeroAccepte);
  TypeRessourceXi r = LireRessource(ANumeroRessource, true);
  if (!EstClasseOuPartie(r.genre)) RefuserService<TResultatBaseContexteIncorrect>();
  if (!DroitModifierGenre(r.genre)) RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
  // 0 stands for article 1, the default calendar, as the course and
  // resource tables read it.
  return ChangerCursusOuCalendrier(ANumeroRessource, r, r.groupe.calendrier, ANumeroCalendrier ? ANumeroCalendrier : 1);
}

VT_RESSOURCE_TABLEAU(ModifierCalendrierDuTableau, ModifierCalendrier, uint32_t)

IPtr<IResultat> TServiceRessource::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) {
  ChangerPropriete(Ressources(), ANumeroRessource, LireRessource(ANumeroRessource, true),
                   [&](TypeRessourceXi& r) {
                     if (bool(r.estPublie) == AEstPublie) return false;
                     r.estPublie = AEstPublie;
                     return true;
                   });
  return nullptr;
}

VT_RESSOURCE_TABLEAU(ModifierPublicationTableau, ModifierPublication, bool)

IPtr<IResultat> TServiceRessource::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                                       const std::string& AProprietaire) {
  // The owner is set for every genre, and the record is written even when both values are the same
  // as before.
  ChangerPropriete(Ressources(), ANumeroRessource, LireRessource(ANumeroRessource, true),
                   [&](TypeRessourceXi& r) {
                     // Only a room's record holds a protection; other kinds keep their owner only.
                     if (r.genre == G::Salle) r.salle.protection = uint32_t(AProtection);
                     r.proprietaire.DepuisChaine(AProprietaire);
                     return true;
                   });
  return nullptr;
}

IPtr<IResultat> TServiceRessource::ModifierAccesLimiteTableau(const TC& ATableauRessources,
                                                              TypeProtectionAcces AProtection,
                                                              const std::string& AProprietaire, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierAccesLimite(n, AProtection, AProprietaire); });
}

IPtr<IResultat> TServiceRessource::ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) {
  ChangerPropriete(Ressources(), ANumeroRessource, LireRessource(ANumeroRessource, true),
                   [&](TypeRessourceXi& r) {
                     r.proprietaire.DepuisChaine(AProprietaire);
                     return true;
                   });
  return nullptr;
}

VT_RESSOURCE_TABLEAU(ModifierProprioTableau, ModifierProprio, const std::string&)

IPtr<IResultat> TServiceRessource::ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) {
  TypeRessourceXi r = LireRessource(ANumeroRessource, false);
  VerifierDroit(DroitModifierGenre(r.genre));
  // Cut to the stored width before the search, so that the search uses the value that will be
  // stored. Comparing the full text would miss an identifier that is the same in its first 80
  // characters.
  const std::string id = Couper(AIdentifiant, 80);
  if (!id.empty()) {
    // Already the resource's own: nothing to do. Another's: refused, rather
    // than answered as done while nothing changed.
    const uint32_t porteur = NumeroRessourceParIdentifiant(r.genre, id);
    if (porteur == ANumeroRessource) return nullptr;
    if (porteur != 0) RefuserService<TResultatBaseIdentifiantDejaAffecte>();
    // Classes, TD groups and options share one set of identifiers: one held by a class cannot go
    // to an option. Teachers and rooms are compared only within their own genre. An empty
    // identifier skips these checks, so any number of resources can have none.
    if (EstClasseOuPartie(r.genre))
      for (G autre : {G::Classe, G::TD, G::Option})
        if (autre != r.genre && NumeroRessourceParIdentifiant(autre, id) != 0)
          RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
  }
  r.identifiant.Definir(id);
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierIdentifiant(n, ""); });
}

IPtr<IResultat> TServiceRessource::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout,
                                                             const TD& ADomaine) {
  TypeRessourceXi r = LireRessource(ANumeroRessource, true);
  const uint64_t avant = r.Domaine().Semaines() & MasqueRessource;
  // Adding is a union and removing a difference: from weeks 1 to 4, adding 3 to 6 gives 1 to 6 and
  // removing 3 to 6 leaves 1 and 2. The mask keeps out bits that are not weeks, and an unchanged
  // set is not written.
  const uint64_t apres = (AAjout ? avant | ADomaine.Semaines() : avant & ~ADomaine.Semaines()) & MasqueRessource;
  if (apres == avant) return nullptr;
  r.DefinirDomaine(TypeDomaineHebdomadaire::DepuisEntier64(apres));
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

// ---- Subjects ---------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceRessource::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                  G AGenreRessource, uint32_t& ANumeroCree,
                                                  uint32_t ANumeroMatierePerso) {
  TNetXi* table = TableNommee("RELATIONRESSOURCEMATIERE");
  const G g = LireRessource(ANumeroRessource, false).genre;
  // The genre given must be the resource's real one, and only teachers, classes and parts have
  // subjects.
  if ((AGenreRessource != G::Professeur && !EstClasseOuPartie(AGenreRessource)) || g != AGenreRessource)
    RefuserService<TResultatBaseContexteIncorrect>();
  TypeRelationRessourceMatiereXi relation{};
  // One relation for each resource and subject: a second is refused here, and ModifierMatierePerso
  // is what changes an existing one.
  if (LireRelationRessourceMatiere(g, ANumeroRessource, ANumeroMatiere, relation))
    RefuserSurTable<TResultatBaseCreationImpossible>(table);
  InitialiserRelationRessourceMatiere(relation);
  relation.Genre = g;
  relation.Ressource = ANumeroRessource;
  relation.Matiere = ANumeroMatiere;
  relation.MatierePerso = ANumeroMatierePerso;
  CreerArticle(table, &relation, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                                               G AGenreRessource, OOT AOption,
                                                               uint32_t ANumeroMatierePerso) {
  auto unElement = [&](uint32_t n) {
    uint32_t cree = 0;
    return AjouterMatiere(n, ANumeroMatiere, AGenreRessource, cree, ANumeroMatierePerso);
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, TableNommee("RELATIONRESSOURCEMATIERE"),
                                                                       ATableauRessources, AOption, unElement);
}

IPtr<IResultat> TServiceRessource::EnleverMatiere(uint32_t ANumeroRessource, G AGenreRessource,
                                                  uint32_t ANumeroMatiere) {
  TNetXi* table = TableNommee("RELATIONRESSOURCEMATIERE");
  if (AGenreRessource != G::Professeur && !EstClasseOuPartie(AGenreRessource))
    RefuserService<TResultatBaseContexteIncorrect>();
  // As in AjouterMatiere, the caller's genre is checked against the stored one before it serves as
  // part of the search key.
  if (LireRessource(ANumeroRessource, false).genre != AGenreRessource) RefuserService<TResultatBaseContexteIncorrect>();
  VerifierArticle(TableNommee("MATIERE"), ANumeroMatiere, 0);
  TypeRelationRessourceMatiereXi relation{};
  const uint32_t n = LireRelationRessourceMatiere(AGenreRessource, ANumeroRessource, ANumeroMatiere, relation);
  // Taking away a subject that the resource does not have is an error, which is why
  // ModifierMatierePerso looks for the relation before it calls this.
  if (!n) RefuserSurTable<TResultatBaseArticleInexistant>(table);
  SupprimerArticle(table, n);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) {
  TNetXi* table = TableNommee("RELATIONRESSOURCEMATIERE");
  TCardinalDynArray relations;
  RelationsDeLaRessource(ANumeroRessource, relations);
  // Failures stop the work under "cancel on error", but are never answered.
  ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, table, relations, AOption,
                                                                [&](uint32_t n) { SupprimerArticle(table, n); });
  return nullptr;
}

IPtr<IResultat> TServiceRessource::EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources,
                                                                OOT AOption) {
  auto unElement = [&](uint32_t r) {
    const G g = LireRessource(r, false).genre;
    // The first subject refused leaves by an exception and ends the work on this resource; AOption
    // decides what becomes of the others.
    for (uint32_t m : ATabMatieres) EnleverMatiere(r, g, m);
    return IPtr<IResultat>();
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, TableNommee("RELATIONRESSOURCEMATIERE"),
                                                                       ATabRessources, AOption, unElement);
}

IPtr<IResultat> TServiceRessource::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                        uint32_t ANumeroMatierePerso, bool AUniquement) {
  const G g = LireRessource(ANumeroRessource, false).genre;
  if (!EstClasseOuPartie(g)) RefuserService<TResultatBaseContexteIncorrect>();
  // With AUniquement the change applies only where the resource has courses in the subject. If the
  // counting port is absent, nothing is changed.
  if (AUniquement && (!PortsRessource().NombreCoursMatiere || PortsRessource().NombreCoursMatiere(ANumeroMatiere, ANumeroRessource) == 0))
    return nullptr;
  // No personal subject, or the subject itself, means a return to the normal one: the relation is
  // deleted and not kept with an empty value.
  if (ANumeroMatierePerso == 0 || ANumeroMatierePerso == ANumeroMatiere) {
    TypeRelationRessourceMatiereXi relation{};
    if (LireRelationRessourceMatiere(g, ANumeroRessource, ANumeroMatiere, relation))
      EnleverMatiere(ANumeroRessource, g, ANumeroMatiere);
    return nullptr;
  }
  // Keeps replacements from forming a chain. Once A is replaced by B, a request to replace B by C,
  // or C by A, returns without any change or error.
  if (ChercherRelationParMatierePerso(ANumeroMatiere, g, ANumeroRessource) ||
      ChercherRelationRessourceMatiere(ANumeroMatierePerso, g, ANumeroRessource))
    return nullptr;
  TypeRelationRessourceMatiereXi relation{};
  if (const uint32_t n = LireRelationRessourceMatiere(g, ANumeroRessource, ANumeroMatiere, relation)) {
    relation.MatierePerso = ANumeroMatierePerso;
    ModifierArticle(TableNommee("RELATIONRESSOURCEMATIERE"), n, &relation);
    return nullptr;
  }
  uint32_t cree = 0;
  return AjouterMatiere(ANumeroRessource, ANumeroMatiere, g, cree, ANumeroMatierePerso);
}

IPtr<IResultat> TServiceRessource::ModifierMatierePersoDuTableau(const TC& ATableauRessources,
                                                                 uint32_t ANumeroMatiere,
                                                                 uint32_t ANumeroMatierePerso, bool AUniquement,
                                                                 OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableNommee("RELATIONRESSOURCEMATIERE"), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierMatierePerso(n, ANumeroMatiere, ANumeroMatierePerso, AUniquement); });
}

// ---- Protections ---------------------------------------------------------------------------------------

IPtr<IResultat> TServiceRessource::AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                               TS ATableauUsers, OOT AOption) {
  auto unElement = [&](uint32_t R) {
    // All the groups and users of one resource are added together or not at all, separately from
    // the other resources of the array.
    TTransactionService transaction(this);
    TNetXi* table = TableNommee("PROTECTIONRESSOURCE");
    const G g = LireRessource(R, false).genre;
    auto creer = [&](const TypeAdministre& item) {
      TypeProtectionRessourceXi p{};
      p.Genre = uint8_t(g);
      p.Ressource = R;
      p.Administre = item;
      uint32_t n = 0;
      CreerArticle(table, &p, n);
    };
    for (const std::string& nom : ATableauGroupes) creer(AdministreGroupe(nom));
    for (const std::string& nom : ATableauUsers) {
      TypeReferenceUtilisateur u;
      u.DepuisChaine(nom);
      creer(AdministreUtilisateur(u));
    }
    return IPtr<IResultat>();
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, TableNommee("PROTECTIONRESSOURCE"),
                                                                       ATableauRessources, AOption, unElement);
}

// Removes the named groups and users from one resource's protection. A name that was not protected
// is recorded as missing and the loop goes on to the others. Names are first turned into one list
// of TypeAdministre so that groups and users are handled alike.
IPtr<IResultat> TServiceRessource::EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers,
                                                      OOT AOption) {
  TTransactionService transaction(this);
  TNetXi* table = TableNommee("PROTECTIONRESSOURCE");
  VerifierArticle(Ressources(), ANumeroRessource, 0);
  std::vector<TypeAdministre> items;
  for (const std::string& nom : ATableauGroupes) items.push_back(AdministreGroupe(nom));
  for (const std::string& nom : ATableauUsers) {
    TypeReferenceUtilisateur u;
    u.DepuisChaine(nom);
    items.push_back(AdministreUtilisateur(u));
  }
  auto* resultat = Nouveau<TResultatBaseModificationTableauPartielle>(table);
  IPtr<IResultat> garde = AdopterResultat(resultat);
  for (const TypeAdministre& item : items) {
    if (const uint32_t n = NumeroProtectionRessource(ANumeroRessource, item)) {
      SupprimerArticle(table, n);
      continue;
    }
    auto* absent = Nouveau<TResultatBaseArticleInexistant>(table);
    IPtr<IResultat> a = AdopterResultat(absent);
    resultat->EnregistrerResultat(a.get(), 0, AOption);
  }
  IPtr<IResultat> reponse;
  resultat->ResultatFinal(reponse, AOption);
  // A missing protection throws nothing, so the transaction has to be given the outcome here.
  transaction.Resultat = reponse;
  return reponse;
}

IPtr<IResultat> TServiceRessource::EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                               TS ATableauUsers, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableNommee("PROTECTIONRESSOURCE"), ATableauRessources, AOption,
      [&](uint32_t n) { return EnleverProtections(n, ATableauGroupes, ATableauUsers, AOption); });
}

// Lists the groups and users now authorised and hands them to EnleverProtections. A base without a
// protection table, or a resource without protection, ends at once with success.
IPtr<IResultat> TServiceRessource::EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) {
  if (!XiProtectionRessource) return nullptr;
  TS groupes, users;
  for (const std::string& n : ListerNomsAutorises(ANumeroRessource, TypeGenreAdministre::Grp)) groupes.push_back(n);
  for (const std::string& n : ListerNomsAutorises(ANumeroRessource, TypeGenreAdministre::User)) users.push_back(n);
  if (groupes.empty() && users.empty()) return nullptr;
  return EnleverProtections(ANumeroRessource, groupes, users, AOption);
}

// ---- Availabilities -------------------------------------------------------------------------------------

bool TServiceRessource::PreparerDisponibilite(uint32_t ressource, const TD& domaine, uint32_t j1, uint32_t j2,
                                              uint32_t q1, uint32_t q2, RMD& resultat, IPtr<IResultat>& reponse,
                                              uint64_t& semaines, std::vector<TypePlage>& plages, bool& unBloc) {
  // Checks one availability request and turns it into weeks and ranges of places. Bad arguments
  // and missing rights leave by an exception. A protected resource answers false, with resultat
  // and reponse filled in. On true, semaines, plages and unBloc are ready, though semaines may be
  // empty. Parts are refused outright.
  const TypeRessourceXi r = LireRessource(ressource, true);
  if (EstGenrePartie(r.genre)) RefuserService<TResultatBaseDroitsInsuffisants>();
  VerifierDroit(DroitModifierGenre(r.genre));
  const uint32_t p = PlacesParJour();
  // Days and places are counted from 0 with both bounds included: with 20 places a day, q2 is 19
  // at most.
  if (p == 0 || j1 > j2 || q1 > q2 || q2 >= p || uint64_t(j2 + 1) * p > 0xFFFFFFFFull)
    RefuserService<TResultatBaseContexteIncorrect>();
  if (RessourceProtegee(ressource)) {
    // Reported as a value of its own and not thrown, so that the array form can count the
    // protected resources.
    resultat = RMD::RMI_Protege;
    reponse = AdopterResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
    return false;
  }
  semaines = domaine.Semaines() & MasqueRessource;
  const auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
  // Locked weeks are silently left out: asking for weeks 1 to 10 with 1 to 4 locked handles 5 to
  // 10.
  if (verrouillees) semaines &= ~verrouillees().Semaines();
  // One day, or several full days, make a single range; otherwise each day has its own. With 20
  // places a day, days 1 to 3 in full give 20 to 79, while places 4 to 7 on those days give 24 to
  // 27, 44 to 47 and 64 to 67.
  unBloc = j1 == j2 || (q1 == 0 && q2 == p - 1);
  plages.clear();
  if (unBloc) plages.push_back({j1 * p + q1, j2 * p + q2});
  else
    for (uint32_t j = j1; j <= j2; ++j) plages.push_back({j * p + q1, j * p + q2});
  return true;
}

// Makes a room available only where its group of rooms already is. Each availability of the group
// is intersected with the request and the common part is added. resultat says whether the request
// was met in full.
void TServiceRessource::AjouterDisponibiliteSalleDuGroupe(uint32_t salle, uint32_t groupe, uint64_t semaines,
                                                          bool unBloc, const TypePlage& bloc, uint32_t j1,
                                                          uint32_t j2, uint32_t q1, uint32_t q2, RMD& resultat) {
  const uint32_t p = PlacesParJour();
  IPtr<IResultat> ignore;
  auto ajouter = [&](uint32_t debut, uint32_t fin, uint64_t s) {
    // Watch the order of the last two arguments: the end place comes before the start place.
    AjouterDisponibiliteInterne(salle, GenreProprietaireRessource, ignore, uint8_t(GD::GRDisponibilite), s, fin, debut);
  };
  uint32_t jours = 0;
  // The two shapes are judged in opposite ways. A block starts as partial and becomes full when
  // one record of the group covers it. A request by day starts as full and is lowered at the end
  // if too few days were covered.
  resultat = unBloc ? RMD::RMI_Partielle : RMD::RMI_OK;
  for (const TypeDisponibiliteXi& e : DisponibilitesDe(groupe, GD::GRDisponibilite)) {
    const uint64_t s = semaines & e.Domaine;
    if (s == 0) continue;
    const bool toutesSemaines = (semaines & ~e.Domaine) == 0;
    if (unBloc) {
      if (e.PlaceFin < bloc.debut || e.PlaceDebut > bloc.fin) continue;
      // For a request of 20 to 79 and a group record of 40 to 99, the room receives 40 to 79 and
      // the result stays partial.
      ajouter(std::max(bloc.debut, uint32_t(e.PlaceDebut)), std::min(bloc.fin, uint32_t(e.PlaceFin)), s);
      if (e.PlaceDebut <= bloc.debut && e.PlaceFin >= bloc.fin && toutesSemaines) resultat = RMD::RMI_OK;
      continue;
    }
    const TypeRectangleDisponibilite rect = Rectangle(e, p);
    if (rect.j2 < j1 || rect.j1 > j2 || rect.p2 < q1 || rect.p1 > q2) continue;
    const uint32_t debut = std::max(q1, rect.p1), fin = std::min(q2, rect.p2);
    for (uint32_t j = std::max(j1, rect.j1); j <= std::min(j2, rect.j2); ++j) {
      ajouter(j * p + debut, j * p + fin, s);
      // A day counts only when its whole range and all the requested weeks come from this record.
      // For places 4 to 7, a group available from 2 to 6 gives the room 4 to 6 and the day is not
      // counted.
      if (debut == q1 && fin == q2 && toutesSemaines) ++jours;
    }
  }
  // Days 1 to 3 need three full days; with two the request is only partly done.
  if (!unBloc && jours < j2 - j1 + 1) resultat = RMD::RMI_Partielle;
}

// Shared by the adding and the removing of one availability. Ordinary cases apply each range
// directly. Two cases depend on other resources and take their own path: adding to a single room
// that belongs to a group, and removing from a group of rooms.
IPtr<IResultat> TServiceRessource::UneDisponibilite(bool ajout, uint32_t ressource, GD genre, const TD& domaine,
                                                    uint32_t j1, uint32_t j2, uint32_t q1, uint32_t q2,
                                                    RMD& resultat) {
  // Done in full unless a room and its group hold different weeks.
  resultat = RMD::RMI_OK;
  TTransactionService transaction(this);
  IPtr<IResultat> reponse;
  uint64_t semaines = 0;
  std::vector<TypePlage> plages;
  bool unBloc = false;
  if (!PreparerDisponibilite(ressource, domaine, j1, j2, q1, q2, resultat, reponse, semaines, plages, unBloc))
    return reponse;
  // With no week left, for instance when all of them are locked, the call is a success that
  // changes nothing.
  if (semaines == 0) return nullptr;
  // Only the GRDisponibilite genre ties rooms to their group; any other genre of availability is
  // applied to a room as to any resource.
  const bool salle = genre == GD::GRDisponibilite && TRessource::Genre(ressource) == G::Salle;
  const uint32_t nombre = salle ? TSalle::NombreSalles(ressource) : 0;
  if (ajout && nombre == 1) {
    const uint32_t groupe = TSalle::GroupeDeLaSalle(ressource);
    if (groupe != 0 && groupe != ressource) {
      AjouterDisponibiliteSalleDuGroupe(ressource, groupe, semaines, unBloc, plages.front(), j1, j2, q1, q2,
                                        resultat);
      return nullptr;
    }
  }
  if (!ajout && nombre > 1) {
    EnleverDisponibiliteGroupeDeSalles(ressource, semaines, plages, j1, j2, q1, q2, resultat);
    return nullptr;
  }
  IPtr<IResultat> ignore;
  for (const TypePlage& plage : plages) {
    if (ajout)
      AjouterDisponibiliteInterne(ressource, GenreProprietaireRessource, ignore, uint8_t(genre), semaines, plage.fin,
                                  plage.debut);
    else
      EnleverDisponibiliteInterne(ressource, GenreProprietaireRessource, ignore, uint8_t(genre), semaines, plage.fin,
                                  plage.debut);
  }
  return nullptr;
}

IPtr<IResultat> TServiceRessource::AjouterUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo,
                                                           const TD& ADomaine, const uint32_t& APremierJour,
                                                           const uint32_t& ADernierJour,
                                                           const uint32_t& APlaceJourDebut,
                                                           const uint32_t& APlaceJourFin, RMD& AResultat) {
  return UneDisponibilite(true, ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                          APlaceJourFin, AResultat);
}

// Removes an availability from a group of rooms, except where one of its rooms still has it. This
// keeps the rule applied when adding: a room is not available where its group is not. Whatever has
// to be kept makes the result partial.
void TServiceRessource::EnleverDisponibiliteGroupeDeSalles(uint32_t groupe, uint64_t semaines,
                                                           const std::vector<TypePlage>& plages, uint32_t j1,
                                                           uint32_t j2, uint32_t q1, uint32_t q2, RMD& resultat) {
  const uint32_t p = PlacesParJour();
  TCardinalDynArray salles;
  TSalle::SallesDuGroupe(groupe, salles);
  std::vector<TypeDisponibiliteXi> dispos;
  for (uint32_t s : salles)
    if (s != groupe)
      for (const TypeDisponibiliteXi& d : DisponibilitesDe(s, GD::GRDisponibilite))
        if (semaines & d.Domaine) dispos.push_back(d);
  IPtr<IResultat> ignore;
  for (const TypePlage& plage : plages) {
    // The weeks in which one of the rooms is available, place by place.
    std::vector<uint64_t> tenues(plage.fin - plage.debut + 1, 0);
    // A place is held when it lies both in the request and in the room's rectangle, on the day as
    // well as within the day. Weeks of several rooms are merged, so one room is enough to hold a
    // week.
    for (const TypeDisponibiliteXi& d : dispos) {
      const TypeRectangleDisponibilite rect = Rectangle(d, p);
      for (uint32_t x = plage.debut; x <= plage.fin; ++x) {
        const uint32_t j = x / p, q = x % p;
        if (j >= std::max(j1, rect.j1) && j <= std::min(j2, rect.j2) && q >= std::max(q1, rect.p1) &&
            q <= std::min(q2, rect.p2))
          tenues[x - plage.debut] |= semaines & d.Domaine;
      }
    }
    // Neighbouring places held in the same weeks are removed by one call. For places 40 to 47 with
    // a room available from 42 to 44 in week 5, the runs are 40 to 41, 42 to 44 and 45 to 47; the
    // middle one loses every requested week but 5.
    for (uint32_t debut = plage.debut; debut <= plage.fin;) {
      const uint64_t a = tenues[debut - plage.debut];
      uint32_t fin = debut;
      while (fin < plage.fin && tenues[fin + 1 - plage.debut] == a) ++fin;
      if (a != 0) resultat = RMD::RMI_Partielle;
      if (semaines & ~a)
        EnleverDisponibiliteInterne(groupe, GenreProprietaireRessource, ignore, uint8_t(GD::GRDisponibilite),
                                    semaines & ~a, fin, debut);
      debut = fin + 1;
    }
  }
}

IPtr<IResultat> TServiceRessource::EnleverUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo,
                                                           const TD& ADomaine, const uint32_t& APremierJour,
                                                           const uint32_t& ADernierJour,
                                                           const uint32_t& APlaceJourDebut,
                                                           const uint32_t& APlaceJourFin, RMD& AResultat) {
  return UneDisponibilite(false, ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                          APlaceJourDebut, APlaceJourFin, AResultat);
}

IPtr<IResultat> TServiceRessource::DisponibiliteDuTableau(bool ajout, const TC& ressources, const GD& genre,
                                                          const TD& domaine, uint32_t j1, uint32_t j2, uint32_t q1,
                                                          uint32_t q2, uint32_t& totalement, uint32_t& partiellement,
                                                          uint32_t& proteges, OOT option) {
  totalement = partiellement = proteges = 0;
  // Resources that depend on others come last, in ascending order: single
  // rooms after their groups when adding, groups after their rooms when
  // removing.
  TC premiers, derniers;
  for (uint32_t n : ressources) {
    const bool salle = TRessource::Genre(n) == G::Salle;
    const uint32_t nombre = salle ? TSalle::NombreSalles(n) : 0;
    // A single room takes only what its group has, so the group must be extended first. In the
    // other direction a group gives up only what its rooms no longer hold, so the rooms must be
    // reduced first.
    const bool apres = salle && (ajout ? nombre == 1 : nombre > 1);
    (apres ? derniers : premiers).push_back(n);
  }
  std::sort(derniers.begin(), derniers.end());
  premiers.insert(premiers.end(), derniers.begin(), derniers.end());
  auto unElement = [&](uint32_t n) {
    // Each resource adds to one counter at most. One refused by an exception leaves before the
    // counters and appears only in the result of the array.
    RMD r = RMD::RMI_OK;
    IPtr<IResultat> reponse = ajout ? AjouterUneDisponibilite(n, genre, domaine, j1, j2, q1, q2, r)
                                    : EnleverUneDisponibilite(n, genre, domaine, j1, j2, q1, q2, r);
    if (r == RMD::RMI_OK && EstSucces(reponse.get())) ++totalement;
    else if (r == RMD::RMI_Partielle) ++partiellement;
    else if (r == RMD::RMI_Protege) ++proteges;
    return reponse;
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(this, Ressources(), premiers, option, unElement);
}

IPtr<IResultat> TServiceRessource::AjouterUneDisponibiliteDuTableau(
    const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour,
    const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, const OOT& AOption) {
  return DisponibiliteDuTableau(true, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                                APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement,
                                ANbProteges, AOption);
}

IPtr<IResultat> TServiceRessource::EnleverUneDisponibiliteDuTableau(
    const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour,
    const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, OOT AOption) {
  return DisponibiliteDuTableau(false, ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour,
                                APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement,
                                ANbProteges, AOption);
}

namespace {
// What a caller from outside must hold to touch a resource's availabilities:
// the rights the other availability entry points ask, and access to the
// resource when it is protected. A kind's standard resource (its default
// article) is accepted: its availabilities are the defaults of new resources
// of the kind, which the default-availability page rewrites.
void VerifierAccesDisponibilites(const TypeRessourceXi& r, uint32_t numero) {
  if (EstGenrePartie(r.genre)) RefuserService<TResultatBaseDroitsInsuffisants>();
  VerifierDroit(DroitModifierGenre(r.genre));
  if (vt::RessourceProtegee(numero)) RefuserService<TResultatBaseDroitsInsuffisants>();
}
}  // namespace

// Takes ADebut and AFin as places counted over the whole week, not as days with places of the day
// as in AjouterUneDisponibilite. Both are included, so equal values mean a single place.
IPtr<IResultat> TServiceRessource::AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut,
                                                        const uint32_t& AFin, const TD& ADomaine, const GD& AGenre) {
  TTransactionService transaction(this);
  VerifierAccesDisponibilites(LireRessource(ANumeroRessource, false), ANumeroRessource);
  if (ADebut > AFin) RefuserService<TResultatBaseContexteIncorrect>();
  // This call's transaction holds the addition: a level of its own would roll back no less.
  AjouterDisponibiliteDansTransaction(ANumeroRessource, GenreProprietaireRessource, uint8_t(AGenre),
                                      ADomaine.Semaines() & MasqueRessource, AFin, ADebut);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::SupprimerDisponibilites(const uint32_t& ANumeroRessource) {
  TTransactionService transaction(this);
  VerifierAccesDisponibilites(LireRessource(ANumeroRessource, false), ANumeroRessource);
  IPtr<IResultat> ignore;
  SupprimerToutesLesDisponibilites(ANumeroRessource, GenreProprietaireRessource, ignore);
  return nullptr;
}

IPtr<IResultat> TServiceRessource::SuppressionDisponibiliteTableau(const TC& ATableauRessources) {
  // This transaction surrounds the whole loop: a refusal for one resource leaves by an exception
  // and undoes the deletions already made for the others.
  TTransactionService transaction(this);
  for (uint32_t n : ATableauRessources) SupprimerDisponibilites(n);
  return nullptr;
}

// ---- Preferred diplomas ----------------------------------------------------------------------------

void TServiceRessource::SupprimerRelationProfesseurDiplome(uint32_t professeur, uint32_t diplome) {
  VerifierDroit(DroitModifierEnseignants());
  if (LireRessource(professeur, true).genre != G::Professeur) RefuserService<TResultatBaseContexteIncorrect>();
  // Options are preferred diplomas too: refusing them here would leave links
  // that nothing could remove, and a teacher who has one could not be deleted.
  const G g = LireRessource(diplome, true).genre;
  if (g != G::Groupe && !EstClasseOuPartie(g)) RefuserService<TResultatBaseContexteIncorrect>();
  // A pair without a relation is left as it is, without an error.
  if (const uint32_t lien = TRelationProfesseurDiplome::ChercherRelation(professeur, diplome))
    SupprimerArticle(TableNommee("RELPROFDIPLOME"), lien);
}

// Called by SupprimerCascade while the teacher's record still exists. The diplomas are listed
// first and then removed one by one, each removal checking the right and both genres again.
void TServiceRessource::SupprimerDiplomesDuProfesseur(uint32_t professeur) {
  if (LireRessource(professeur, true).genre != G::Professeur) RefuserService<TResultatBaseContexteIncorrect>();
  TCardinalDynArray diplomes;
  TRelationProfesseurDiplome::DiplomesDuProfesseur(professeur, diplomes);
  for (uint32_t d : diplomes) SupprimerRelationProfesseurDiplome(professeur, d);
}

#undef VT_RESSOURCE_TABLEAU

}  // namespace vt
