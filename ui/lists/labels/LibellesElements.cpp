/*
 * Turns an item number and a format into text by reading the item's record and appending the
 * requested pieces in an order fixed for each category. ConstruireLibelleAffichage empties the
 * outputs, picks the layout from the category and leaves the separators to it. The functions above
 * it only choose the format, from the user's preferences or from the caller, and find a resource's
 * category from its kind. The installer then hands these functions to the data and text layers as
 * callbacks, which read the preferences at the time of each call.
 */
#include "ui/lists/labels/LibellesElements.h"

#include "data/civilites/SupCivilite.h"
#include "data/commun/RoutinesTable.h"
#include "data/cursus/SupCursus.h"
#include "data/eleves/SupEleve.h"
#include "data/libelles/SupLibelles.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/programmes/SupProgramme.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "domain/sites/Sites.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// L := L + " - " + x, or x alone on an empty label.
void Joindre(std::string& l, const std::string& x) { l = l.empty() ? x : l + " - " + x; }

// Without an open civility table the text is empty.
std::string Civilite(uint32_t numero) {
  std::string texte;
  if (XiCivilite) NomCivilite(numero, texte);
  return texte;
}

// Code, name and long label are joined by " - ": code "MA" and name "Maths" give "MA - Maths". The
// code may be stored empty; Joindre then puts the name alone, without a leading dash. The colour
// is written only when the format asks for it and otherwise stays as the caller reset it.
void Matiere(TypeFormatAffichage f, uint32_t n, std::string& l, std::optional<uint32_t>* couleur) {
  TypeMatiereXi m{};
  if (!XiMatiere || !LireArticle(XiMatiere, n, m)) return;
  if (Contient(f, PAI_Code)) l = m.Code.Texte();
  if (Contient(f, PAI_Nom) && !m.Libelle.Texte().empty()) Joindre(l, m.Libelle.Texte());
  if (Contient(f, PAI_LibelleLong) && !m.NomComplet.Texte().empty()) Joindre(l, m.NomComplet.Texte());
  // A copy first: the stored record is packed.
  if (couleur && Contient(f, PAI_Couleur)) *couleur = uint32_t{m.Couleur};
}

// Name then first name, as teachers and students show them.
std::string Nom(TypeFormatAffichage f, const std::string& nom) {
  return Contient(f, PAI_EnMajuscule) ? EnMajuscules(nom) : nom;
}
// PAI_PrenomComplet is not tested: the full first name is simply what comes out without
// PAI_InitialeDuPrenom.
std::string Prenom(TypeFormatAffichage f, const std::string& prenom) {
  return Contient(f, PAI_InitialeDuPrenom) ? InitialesPrenom(prenom) : prenom;
}

// Pieces after the code are separated by single spaces. Code "DUR", civility "M.", name "Durand"
// and first name "Marc" grow as "DUR -", "DUR - M.", "DUR - M. Durand", "DUR - M. Durand Marc".
void Enseignant(TypeFormatAffichage f, const TypeRessourceXi& r, std::string& l) {
  const std::string code = r.code.Texte();
  if (Contient(f, PAI_Code) && !code.empty()) {
    l = code;
    // Only the dash goes here, since the next piece brings its own space; a code asked for alone
    // stays without a dash.
    if (f & Format({PAI_Civilite, PAI_Nom, PAI_Prenom})) l += " -";
  }
  if (Contient(f, PAI_Civilite)) {
    // The prof part of the record is read only when the record is of that kind.
    const std::string civilite = r.genre == G::Professeur ? Civilite(r.prof.civilite) : std::string();
    l = l.empty() ? civilite : l + " " + civilite;
  }
  if (Contient(f, PAI_Nom)) l += (l.empty() ? "" : " ") + Nom(f, r.nom.Texte());
  if (Contient(f, PAI_Prenom)) l += (l.empty() ? "" : " ") + Prenom(f, r.prenom.Texte());
}

// Builds "<diploma> <partition> code - name - long label". With diploma code "L1" and name
// "Licence", partition "Langues", code "A" and name "Anglais", the text is "<L1 - Licence>
// <Langues> A - Anglais". The diploma is reached through the partition, so a partition that cannot
// be read drops both bracketed parts while the code and names still appear.
void TDOuOption(TypeFormatAffichage f, uint32_t n, const TypeRessourceXi& r, std::string& l, bool extra) {
  TypePartitionXi p{};
  const bool partition = XiPartition && LireArticle(XiPartition, NumeroPartitionParIdent(r.identPartition), p);
  // PAI_Diplome only opens the way: the diploma's code and name each need their own bit as well,
  // and with neither there is no bracket at all.
  if (Contient(f, PAI_Diplome) && partition) {
    TypeRessourceXi d{};
    if (TRessource::Lire(p.classe, d)) {
      const std::string code = d.code.Texte(), nom = d.nom.Texte();
      bool ouvert = false;
      if (Contient(f, PAI_CodeDiplome) && !code.empty()) {
        l = "<" + code;
        // The code leaves its bracket open in case the name follows. The name closes it; failing a
        // name, the test below does, giving "<L1> ".
        ouvert = true;
      }
      if (Contient(f, PAI_NomDiplome) && !nom.empty()) {
        l = l.empty() ? "<" + nom + "> " : l + " - " + nom + "> ";
        ouvert = false;
      }
      if (ouvert) l += "> ";
    }
  }
  if (Contient(f, PAI_Partition) && partition && !p.nom.Texte().empty()) l += "<" + p.nom.Texte() + "> ";
  // Settled before the code is added, so it means that neither diploma nor partition was written.
  // The "<>" then goes in front of the first piece present, code, name or long label, and only
  // once.
  const bool marque = extra && l.empty();
  const std::string code = r.code.Texte();
  if (Contient(f, PAI_CodeTDOpt) && !code.empty()) l = marque ? "<>" + code : l + code;
  // The name and the long label follow what precedes them with " - ".
  auto suite = [&](const std::string& x) {
    // A closed bracket ends with a space, and the name follows it directly; after a code the dash
    // is needed. So "<L1> " gives "<L1> Anglais", but "A" gives "A - Anglais".
    if (!l.empty() && l.back() != ' ') l += " - ";
    l = marque && l.empty() ? "<>" + x : l + x;
  };
  if (Contient(f, PAI_NomTDOpt) && !r.nom.Texte().empty()) suite(r.nom.Texte());
  if (Contient(f, PAI_LibelleLongTDOpt)) {
    const std::string libelle = NomCompletClasseDeRessource(n);
    if (!libelle.empty()) suite(libelle);
  }
}

// Classes, TD groups and options share one category but not one layout. A resource of any other
// kind leaves the text empty.
void Diplome(TypeFormatAffichage f, uint32_t n, const TypeRessourceXi& r, std::string& l, bool extra) {
  if (r.genre == G::TD || r.genre == G::Option) return TDOuOption(f, n, r, l, extra);
  if (r.genre != G::Classe) return;
  if (Contient(f, PAI_CodeDiplome) && !r.code.Texte().empty()) l = r.code.Texte();
  if (Contient(f, PAI_NomDiplome)) Joindre(l, r.nom.Texte());
  if (Contient(f, PAI_LibelleLongDiplome)) {
    const std::string libelle = NomCompletClasseDeRessource(n);
    if (!libelle.empty()) Joindre(l, libelle);
  }
}

// With `extra`, whichever piece comes first opens the bracket: code "G1" and name "Groupe 1" give
// "[G1 - Groupe 1]", the name alone "[Groupe 1]".
void Regroupement(TypeFormatAffichage f, const TypeRessourceXi& r, std::string& l, bool extra) {
  const std::string code = r.code.Texte(), nom = r.nom.Texte();
  if (Contient(f, PAI_Code) && !code.empty()) l = extra ? "[" + code : code;
  if (Contient(f, PAI_Nom) && !nom.empty()) {
    if (l.empty() && extra) l = "[" + nom;
    else Joindre(l, nom);
  }
  // Closed only if something was written, so a grouping with neither piece gives an empty text and
  // not "]".
  if (extra && !l.empty()) l += "]";
}

// When the room's group is asked for and can be read, it precedes the code and the name, each time
// in the matching form: "<B>101 - <Building B>Room 101". Otherwise the plain pieces are joined by
// " - ".
void Salle(TypeFormatAffichage f, uint32_t n, const TypeRessourceXi& r, std::string& l) {
  TypeRessourceXi groupe{};
  const bool g = Contient(f, PAI_GroupeSalle) && TRessource::Lire(TSalle::GroupeDeLaSalle(n), groupe);
  if (Contient(f, PAI_Code)) l = g ? "<" + groupe.code.Texte() + ">" + r.code.Texte() : r.code.Texte();
  if (Contient(f, PAI_Nom) && !r.nom.Texte().empty()) {
    if (g) {
      const std::string x = "<" + groupe.nom.Texte() + ">" + r.nom.Texte();
      l = l.empty() ? x : l + " - " + x;
    } else {
      Joindre(l, r.nom.Texte());
    }
  }
  if (Contient(f, PAI_LibelleLong)) {
    const std::string libelle = NomCompletSalleDeRessource(n);
    if (!libelle.empty()) Joindre(l, libelle);
  }
  // The salle part of the record is read only for a room, and the site is named only while site
  // management is active.
  if (Contient(f, PAI_Site) && r.genre == G::Salle && Sites().GestionSitesActive()) {
    const std::string site = LireNomSite(r.salle.site);
    if (!site.empty()) Joindre(l, site);
  }
}

// Civility, name and first name separated by spaces, as in "M. Durand Marc". A first name asked
// for alone has no leading space, because the space is added only to a text already begun.
void Etudiant(TypeFormatAffichage f, uint32_t n, std::string& l) {
  TypeEleveXi e{};
  if (!XiEleve || !LireArticle(XiEleve, n, e)) return;
  if (Contient(f, PAI_Civilite)) {
    const std::string civilite = Civilite(e.Civilite);
    if (!civilite.empty()) l = civilite + " ";
  }
  if (Contient(f, PAI_Nom)) l += Nom(f, e.Nom.Texte());
  // A label without a first name thus ends with a space.
  if (!l.empty()) l += " ";
  if (Contient(f, PAI_Prenom)) l += Prenom(f, e.Prenom.Texte());
}

// Shared by the categories that have a table of their own and just a code and a name. `nomTeste`
// says whether an empty name is passed over; when it is false the name is joined regardless, so
// code "M1" without a name gives "M1 - ".
template <class T, class FCode, class FNom>
void CodeEtNom(TypeFormatAffichage f, void* xi, uint32_t n, std::string& l, FCode code, FNom nom, bool nomTeste) {
  T a{};
  if (!xi || !LireArticle(xi, n, a)) return;
  if (Contient(f, PAI_Code)) l = code(a);
  if (Contient(f, PAI_Nom) && (!nomTeste || !nom(a).empty())) Joindre(l, nom(a));
}

}  // namespace

// The category decides the layout and the table `n` is looked up in, so the two must agree: the
// same number means another item under another category.
void ConstruireLibelleAffichage(TypeFormatAffichage f, uint8_t disposition, uint32_t n, std::string& l, bool extra,
                                std::optional<uint32_t>* couleur) {
  // Cleared before anything can return, so that a missing item, a closed table or an unknown
  // category never leaves the caller's previous text or colour in place.
  l.clear();
  if (couleur) couleur->reset();
  switch (disposition) {
    case CR_Matieres: return Matiere(f, n, l, couleur);
    case CR_Etudiants: return Etudiant(f, n, l);
    case CR_Cursus:
      return CodeEtNom<TypeCursusXi>(
          f, XiCursus, n, l, [](const TypeCursusXi& c) { return c.code.Texte(); },
          [](const TypeCursusXi& c) { return c.libelle.Texte(); }, true);
    case CR_Modules:
      return CodeEtNom<TypeModuleXi>(
          f, XiModule, n, l, [](const TypeModuleXi& m) { return m.Code.Texte(); },
          [](const TypeModuleXi& m) { return m.Libelle.Texte(); }, false);
    case CR_Enseignants:
    case CR_Diplomes:
    case CR_Regroupements:
    case CR_Salles: break;
    default: return;
  }
  // The four categories left all live in the resource table, so their record is read once here and
  // handed to the layout.
  TypeRessourceXi r{};
  if (!XiRessource || !TRessource::Lire(n, r)) return;
  switch (disposition) {
    case CR_Enseignants: return Enseignant(f, r, l);
    case CR_Diplomes: return Diplome(f, n, r, l, extra);
    case CR_Regroupements: return Regroupement(f, r, l, extra);
    case CR_Salles: return Salle(f, n, r, l);
    default: return;
  }
}

std::string LibelleAffichage(TypeFormatAffichage format, uint8_t disposition, uint32_t numero, bool extra) {
  std::string texte;
  ConstruireLibelleAffichage(format, disposition, numero, texte, extra);
  return texte;
}

TypeFormatAffichage FormatAffichageUtilisateur(TypeCategorieRessource categorie, TypeGenreAffichage genre) {
  return FormatAffichageGenre(ParametresUtilisateur().EtatListes(), categorie, genre);
}

std::string LibelleSelonAffichage(TypeCategorieRessource categorie, uint32_t numero, TypeGenreAffichage genre) {
  return LibelleAffichage(FormatAffichageUtilisateur(categorie, genre), categorie, numero);
}

namespace {
// The category whose formats name a resource of that kind; none for a kind
// no format names.
std::optional<TypeCategorieRessource> CategorieDuGenre(G genre) {
  switch (genre) {
    case G::Professeur: return CR_Enseignants;
    case G::Classe:
    case G::TD:
    case G::Option: return CR_Diplomes;
    case G::Groupe: return CR_Regroupements;
    case G::Salle: return CR_Salles;
  }
  return std::nullopt;
}

std::string NomStocke(uint32_t ressource) {
  TypeRessourceXi r{};
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}
}  // namespace

// Unlike the overload that takes `marque`, which gives an empty text for a kind without a
// category, this one falls back on the stored name.
std::string LibelleRessourceSelonAffichage(uint32_t ressource, TypeGenreAffichage genre) {
  const auto categorie = CategorieDuGenre(TRessource::Genre(ressource));
  return categorie ? LibelleSelonAffichage(*categorie, ressource, genre) : NomStocke(ressource);
}

std::string LibelleRessourceDansFormat(uint32_t ressource, TypeFormatAffichage format) {
  const auto categorie = CategorieDuGenre(TRessource::Genre(ressource));
  return categorie ? LibelleAffichage(format, *categorie, ressource) : NomStocke(ressource);
}

namespace {
// A cursus or a module in the user's format of that place; nothing for none.
std::string TexteElement(TypeCategorieRessource categorie, uint32_t numero, int32_t variante, bool extra) {
  if (numero == 0) return {};
  // The variant arrives as a plain integer from the data layer; outside the known places it counts
  // as the list.
  const auto genre = variante >= GA_Liste && variante <= GA_Grille ? TypeGenreAffichage(variante) : GA_Liste;
  return LibelleAffichage(FormatAffichageUtilisateur(categorie, genre), categorie, numero, extra);
}
}  // namespace

void InstallerLibellesAffichage() {
  // The ports are copied, changed and put back whole, so the callbacks already in the other slots
  // are kept.
  TypePortsCursus cursus = PortsCursus();
  cursus.TexteAffichage = [](uint32_t n, int32_t variante) { return TexteElement(CR_Cursus, n, variante, false); };
  InstallerPortsCursus(std::move(cursus));
  InstallerTexteAffichageModule([](uint32_t n, int32_t variante) { return TexteElement(CR_Modules, n, variante, true); });
  // Here `genre` is a category number, not a kind of resource or a place. The item is the record
  // XiRessource is on at the time of the call, so the caller must have positioned that table
  // first.
  InstallerConstructionLibelleAffichage([](int32_t genre) {
    if (genre < 0 || genre >= NombreCategoriesRessource || !XiRessource) return std::string();
    const auto categorie = static_cast<TypeCategorieRessource>(genre);
    return LibelleAffichage(FormatAffichageUtilisateur(categorie, GA_Liste), categorie, XiArticleCourant(XiRessource));
  });
  TypePortAffichageProgrammes programmes = PortAffichageProgrammes();
  // Only an empty slot is filled, here and for the resources below: a function another part
  // installed earlier keeps its place. The cursus text above is replaced in every case.
  if (!programmes.LibelleMatiere)
    programmes.LibelleMatiere = [](uint32_t matiere) { return LibelleSelonAffichage(CR_Matieres, matiere); };
  if (!programmes.LibelleRessource)
    programmes.LibelleRessource = [](uint32_t ressource) { return LibelleRessourceSelonAffichage(ressource); };
  InstallerPortAffichageProgrammes(std::move(programmes));
  // The course texts name the subject and the resources in the format their
  // caller gives (the subject of a course in code and name, a list's rooms
  // in the user's room format...).
  TypePortTextesCours textes = PortTextesCours();
  // The format crosses this port as a signed integer and is turned back into a set of bits. No
  // colour is asked for, so PAI_Couleur has no effect on the text.
  if (!textes.LibelleMatiere)
    textes.LibelleMatiere = [](uint32_t matiere, int32_t format) {
      return LibelleAffichage(TypeFormatAffichage(format), CR_Matieres, matiere);
    };
  if (!textes.LibelleRessource)
    textes.LibelleRessource = [](uint32_t ressource, int32_t format) {
      return LibelleRessourceDansFormat(ressource, TypeFormatAffichage(format));
    };
  InstallerPortTextesCours(std::move(textes));
}

}  // namespace vt
