/*
 * Builds the merge fields for one kind of recipient and walks them for the insertion menu, the
 * merge and the spell checker. Configurer creates the groups with plain new; the constructors hand
 * each object to its owner, so the set owns the groups and the groups own their fields. A field
 * made by Champ holds a function rather than a value, and reads the current teacher, student or
 * date when Valeur is called. RemplacerPourDestinataire therefore positions the recipient before
 * it hands over the fields, and restores the position afterwards. TBaliseIgnore keeps only a
 * sorted list of folded tag texts taken from temporary sets.
 */
#include "messaging/rules/RubriquesCourrier.h"

#include <algorithm>
#include <cstdio>

#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/eleves/SupEleve.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/textes/TextesRessources.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/Collation.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/Publipostage.h"

namespace vt {

namespace {
constexpr std::string_view Ouvrante = "\u00AB";  // «
constexpr std::string_view Fermante = "\u00BB";  // »

std::string Joindre(std::string a, const std::string& separateur, const std::string& b) {
  // An empty part (a civility not given) leaves no separator behind.
  if (a.empty()) return b;
  // An empty b leaves a as it is, so "Mme" joined to "" gives "Mme" with no trailing blank.
  if (!b.empty()) a += separateur + b;
  return a;
}

// One field whose tag and menu caption are the translations of two keys.
TRubriqueItem* Champ(TRubriques& groupe, const TChaineRessource& balise, const TChaineRessource& menu,
                     TRubriqueItem::TypeValeur valeur) {
  // The constructor has already given the object to the group, which frees it. Callers may drop
  // the returned pointer and must not delete it.
  return new TRubriqueItem(groupe, "", menu, balise, std::move(valeur));
}

// Makes a field with no value function, so Valeur() gives an empty text and Nature is what tells
// it apart. It still takes part in ListerBalises and in the merge like the other fields.
TRubriqueItem* Action(TRubriques& groupe, const char* balise) {
  auto* r = new TRubriqueItem(groupe, "", RubriqueCourrierVT_MenuAdresseEnveloppe, balise);
  r->Nature = NR_Action;
  r->EnFinDeMenu = true;
  return r;
}

class TRubriquesGeneriques : public TRubriques {
 public:
  // The empty title makes ConstruireMenu list these fields without a heading above them.
  explicit TRubriquesGeneriques(TRubriquesCourrier& p) : TRubriques(p, GR_Generiques, "") {
    Champ(*this, RubriqueCourrierVT_BaliseDate, RubriqueCourrierVT_MenuDate, [] { return DateCourteDuJour(); });
    Champ(*this, RubriqueCourrierVT_BaliseAnnee, RubriqueCourrierVT_MenuAnnee, [] {
      // Month and day are decoded only because DecoderDate fills all three. A year running from
      // 2023 into 2024 gives "2023-2024".
      int32_t a1, a2, m, j;
      DecoderDate(TTempsVT::PremiereDate(), a1, m, j);
      DecoderDate(TTempsVT::DerniereDate(), a2, m, j);
      return std::to_string(a1) + "-" + std::to_string(a2);
    });
    Champ(*this, RubriqueCourrierVT_BaliseEtab, RubriqueCourrierVT_MenuEtab, [] {
      std::string nom;
      TEtablissement::NomPrincipal(nom);
      return nom;
    });
  }
};

// The envelope block is itself made of tags, replaced by the merge.
class TRubriquesPersonnes : public TRubriques {
 public:
  using TRubriques::TRubriques;
  // Each key's text is looked up among this group's own fields, so a tag named in enveloppe_ needs
  // a matching Champ or its line comes out empty. The two extra lines and the line below the town
  // have no tag and stay empty.
  std::array<std::string, 10> AdresseEnveloppe() const override {
    auto b = [&](const TChaineRessource* cle) { return cle ? BaliseDeNom(cle->Texte()) : std::string(); };
    const TBalisesEnveloppe& e = enveloppe_;
    return {b(e.civilite), b(e.nom), b(e.prenom), b(e.adresse1), b(e.adresse2), "", "", b(e.ville), "", b(e.cp)};
  }

 protected:
  // The tags the envelope block is made of; none in the short mode.
  struct TBalisesEnveloppe {
    // Null pointers are the short-mode state: AdresseEnveloppe turns each of them into an empty
    // text. The pointers refer to the text constants themselves, so their text is read at each
    // call.
    const TChaineRessource *civilite = nullptr, *nom = nullptr, *prenom = nullptr, *adresse1 = nullptr,
                           *adresse2 = nullptr, *ville = nullptr, *cp = nullptr;
  } enveloppe_;
};

class TRubriquesEnseignants : public TRubriquesPersonnes {
 public:
  TRubriquesEnseignants(TRubriquesCourrier& p, int32_t mode)
      : TRubriquesPersonnes(p, GR_Enseignants, RubriqueCourrierVT_TitreEnseignants) {
    // The civility and teacher-name texts are empty for a resource that is
    // not a teacher.
    if (mode == 1) {
      // With Joindre, a civility without a name is merged alone, and a name without a civility has
      // no leading blank.
      Champ(*this, RubriqueCourrierVT_BaliseCivNomProf, RubriqueCourrierVT_MenuCivNom, [] {
        return Joindre(CiviliteRessourceCourante(), " ", NomCompletProfesseurCourant(false, false));
      });
      return;
    }
    // Set only past the short-mode return, because the fields these tags name are created just
    // below and do not exist in mode 1.
    enveloppe_ = {&RubriqueCourrierVT_BaliseCivProf, &RubriqueCourrierVT_BaliseNomProf, &RubriqueCourrierVT_BalisePrenomProf,
                  &RubriqueCourrierVT_BaliseAdresse1Prof, &RubriqueCourrierVT_BaliseAdresse2Prof,
                  &RubriqueCourrierVT_BaliseVilleProf, &RubriqueCourrierVT_BaliseCPProf};
    Champ(*this, RubriqueCourrierVT_BaliseCivProf, RubriqueCourrierVT_MenuCiv, [] { return CiviliteRessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseCivNomPrenomProf, RubriqueCourrierVT_MenuCivNomPrenom, [] {
      const std::string nom = NomCompletProfesseurCourant(false, false);
      const std::string prenom = PrenomRessourceCourante();
      std::string texte = Joindre(nom, " ", prenom);
      const std::string civilite = CiviliteRessourceCourante();
      // The civility goes in front only when both names are there: "Mme", "Nom" and "Prénom" give
      // "Mme Nom Prénom", but without the first name the text is just "Nom".
      if (!nom.empty() && !prenom.empty() && !civilite.empty()) texte = civilite + " " + texte;
      return texte;
    });
    Champ(*this, RubriqueCourrierVT_BaliseNomProf, RubriqueCourrierVT_MenuNom,
          [] { return NomCompletProfesseurCourant(false, false); });
    Champ(*this, RubriqueCourrierVT_BaliseNomJFProf, RubriqueCourrierVT_MenuNomJF, [] { return NomJFRessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BalisePrenomProf, RubriqueCourrierVT_MenuPrenom, [] { return PrenomRessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdressesProf, RubriqueCourrierVT_MenuAdresses,
          [] { return Adresse1RessourceCourante() + " " + Adresse2RessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdresse1Prof, RubriqueCourrierVT_MenuAdresse1,
          [] { return Adresse1RessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdresse2Prof, RubriqueCourrierVT_MenuAdresse2,
          [] { return Adresse2RessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseCPProf, RubriqueCourrierVT_MenuCP, [] { return CodePostalRessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BaliseVilleProf, RubriqueCourrierVT_MenuVille, [] { return VilleRessourceCourante(); });
    Champ(*this, RubriqueCourrierVT_BalisePortableProf, RubriqueCourrierVT_MenuPortable,
          [] { return TelephonePortableRessourceCourante(); });
    // Only an administrator sees the password: anyone else merges a mask of
    // its length.
    Champ(*this, RubriqueCourrierVT_BaliseMotDePasseProf, RubriqueCourrierVT_MenuMotDePasse,
          [] { return MotDePasseRessourceCourante(!UtilisateurCourantEstAdministrateur()); });
    Action(*this, "ProfNomAdresseEnv");
  }
};

class TRubriquesEtudiants : public TRubriquesPersonnes {
 public:
  TRubriquesEtudiants(TRubriquesCourrier& p, int32_t mode)
      : TRubriquesPersonnes(p, GR_Etudiants, RubriqueCourrierVT_TitreEtudiants) {
    auto civPrenomNom = [] {
      // The inner trim removes the blank left by a missing civility or first name before the
      // surname is added. "M." with no first name becomes "M. " then "M.", and the result is "M.
      // Nom" with a single blank.
      return RognerEspaces(RognerEspaces(CiviliteEleveCourant() + " " + PrenomEleveCourant()) + " " + NomEleveCourant());
    };
    if (mode == 1) {
      Champ(*this, RubriqueCourrierVT_BaliseCivPrenomNomEle, RubriqueCourrierVT_MenuCivPrenomNom, civPrenomNom);
      return;
    }
    enveloppe_ = {&RubriqueCourrierVT_BaliseCivEle, &RubriqueCourrierVT_BaliseNomEle, &RubriqueCourrierVT_BalisePrenomEle,
                  &RubriqueCourrierVT_BaliseAdresse1Ele, &RubriqueCourrierVT_BaliseAdresse2Ele,
                  &RubriqueCourrierVT_BaliseVilleEle, &RubriqueCourrierVT_BaliseCPEle};
    Champ(*this, RubriqueCourrierVT_BaliseCivEle, RubriqueCourrierVT_MenuCiv, [] { return CiviliteEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseCivPrenomNomEle, RubriqueCourrierVT_MenuCivPrenomNom, civPrenomNom);
    Champ(*this, RubriqueCourrierVT_BaliseNomPrenomEle, RubriqueCourrierVT_MenuNomPrenom,
          [] { return Joindre(NomEleveCourant(), " ", PrenomEleveCourant()); });
    Champ(*this, RubriqueCourrierVT_BaliseNomEle, RubriqueCourrierVT_MenuNom, [] { return NomEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseNomJFEle, RubriqueCourrierVT_MenuNomJF, [] { return NomJFEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BalisePrenomEle, RubriqueCourrierVT_MenuPrenom, [] { return PrenomEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdressesEle, RubriqueCourrierVT_MenuAdresses,
          [] { return Adresse1EleveCourant() + " " + Adresse2EleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdresse1Ele, RubriqueCourrierVT_MenuAdresse1, [] { return Adresse1EleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseAdresse2Ele, RubriqueCourrierVT_MenuAdresse2, [] { return Adresse2EleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseCPEle, RubriqueCourrierVT_MenuCP, [] { return CodePostalEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseVilleEle, RubriqueCourrierVT_MenuVille, [] { return VilleEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BalisePortableEle, RubriqueCourrierVT_MenuPortable, [] { return PortableEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseDateNaisEle, RubriqueCourrierVT_MenuDateNaissance,
          [] { return DateNaissanceEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseLieuNaisEle, RubriqueCourrierVT_MenuLieuNaissance,
          [] { return LieuNaissanceEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseNationEle, RubriqueCourrierVT_MenuNationalite,
          [] { return NationaliteEleveCourant(); });
    Champ(*this, RubriqueCourrierVT_BaliseNoNationEle, RubriqueCourrierVT_MenuNoNational,
          [] { return NumeroNationalEleveCourant(); });
    Action(*this, "ElevNomAdresseEnv");
  }
};
}  // namespace

std::string DateCourte(TDateTime date) { return TexteJJMMAAAA(date); }

std::string DateCourteDuJour() { return DateCourte(Maintenant()); }

// In UTF-8 each guillemet takes two bytes, so "Date" gives "«Date»", 8 bytes long. Code that cuts
// tags uses the size of the constants, not a count of characters.
std::string TexteBalise(std::string_view nomBalise) {
  std::string t(Ouvrante);
  t.append(nomBalise);
  t.append(Fermante);
  return t;
}

std::string TValeurTableau::Cellule(int32_t l, int32_t c) const {
  // Row-major index computed in 64 bits so that a large row number cannot overflow: with 3
  // columns, row 1 and column 2 give 5.
  const int64_t i = int64_t(l) * Colonnes + c;
  // The test on c is needed besides the one on i, since a column past the end would otherwise fall
  // on a cell of the next row. A row beyond the stored cells gives an empty text.
  return l >= 0 && c >= 0 && c < Colonnes && i < int64_t(Cellules.size()) ? Cellules[size_t(i)] : std::string();
}

double TValeurTableau::Largeur(int32_t c) const {
  return c >= 0 && c < int32_t(Largeurs.size()) ? Largeurs[size_t(c)] : 0.0;
}

// ---- Fields and groups ---------------------------------------------------------------

TRubriqueItem::TRubriqueItem(TRubriques& groupe, std::string sousMenu, std::string menu, std::string nomBalise,
                             TypeValeur valeur)
    : NomBalise(std::move(nomBalise)),
      LibelleMenu(std::move(menu)),
      LibelleSousMenu(std::move(sousMenu)),
      groupe_(groupe),
      valeur_(std::move(valeur)) {
  // This only reports the name on stderr; the field is created and added all the same.
  if (NomBalise.find(' ') != std::string::npos)
    std::fprintf(stderr, "Les espaces sont interdits dans les noms de balises (correcteur ortho) %s\n",
                 NomBalise.c_str());
  // Done last, once the members are set. The group takes ownership here, so a field has to be
  // created with new, never on the stack.
  groupe.Ajouter(this);
}

TRubriques::TRubriques(TRubriquesCourrier& proprietaire, TypeGroupeRubriques genre, std::string titre)
    : proprietaire_(proprietaire), genre_(genre), titre_(std::move(titre)) {
  // Ownership passes to the set, as with fields. A derived group's constructor runs after this, so
  // its fields are added to a group that is already registered.
  proprietaire.Ajouter(this);
}

void TRubriques::Ajouter(TRubriqueItem* rubrique) { rubriques_.emplace_back(rubrique); }

TRubriqueItem* TRubriques::Rubrique(int32_t i) const {
  return i >= 0 && i < Nombre() ? rubriques_[size_t(i)].get() : nullptr;
}

// Takes the bare name, without guillemets. If two fields share a name, the one created first is
// found.
TRubriqueItem* TRubriques::RubriqueParNom(std::string_view nom) const {
  for (const auto& r : rubriques_)
    if (TextesEgauxSansCasse(r->NomBalise, nom)) return r.get();
  return nullptr;
}

// The tag returned carries the field's own spelling, which can differ in case from the name asked
// for.
std::string TRubriques::BaliseDeNom(std::string_view nom) const {
  const TRubriqueItem* r = RubriqueParNom(nom);
  return r ? r->Balise() : std::string();
}

int32_t TRubriques::Mode() const { return proprietaire_.Mode(); }

// Appends without clearing, so the tags of several groups or sets can be gathered in one list.
void TRubriques::ListerBalises(std::vector<std::string>& balises) const {
  static const std::string pointFermant = "." + std::string(Fermante);
  for (const auto& r : rubriques_) {
    const std::string b = r->Balise();
    balises.push_back(b);
    // The word the spell checker sees at a full stop.
    if (b.size() >= pointFermant.size() && b.ends_with(pointFermant))
      balises.push_back(b.substr(0, b.size() - pointFermant.size()));
  }
}

// ---- The set ----------------------------------------------------------------------------

TRubriquesCourrier::TRubriquesCourrier() = default;
TRubriquesCourrier::~TRubriquesCourrier() = default;

void TRubriquesCourrier::Ajouter(TRubriques* groupe) { groupes_.emplace_back(groupe); }
// Frees the groups and their fields, so pointers taken from Groupe, Rubrique or a built menu are
// no longer valid. The recorded kind, category and mode stay.
void TRubriquesCourrier::Vider() { groupes_.clear(); }

TRubriques* TRubriquesCourrier::Groupe(int32_t i) const {
  return i >= 0 && i < NombreGroupes() ? groupes_[size_t(i)].get() : nullptr;
}

bool TRubriquesCourrier::Configurer(int32_t genre, int32_t categorie, int32_t mode) {
  genre_ = genre;
  categorie_ = categorie;
  mode_ = mode;
  configure_ = true;
  // The old groups must go first, since the new ones append themselves and would otherwise stand
  // beside them.
  Vider();
  new TRubriquesGeneriques(*this);
  if (genre == GenreDestinataireEnseignant)
    new TRubriquesEnseignants(*this, mode);
  else if (genre == GenreDestinataireEtudiant)
    new TRubriquesEtudiants(*this, mode);
  // The category has no effect on the groups: they are built even when the answer is false. A kind
  // other than teacher or student leaves the generic group alone.
  return CategorieCourrierValide(categorie);
}

// Also gives nullptr when the set was configured for the other kind: after Configurer with kind 0,
// asking for kind 1 finds no group.
TRubriques* TRubriquesCourrier::RubriquesDuGenre(int32_t genre) const {
  const TypeGroupeRubriques cherche = genre == 0 ? GR_Enseignants : genre == 1 ? GR_Etudiants : GR_Autre;
  if (cherche == GR_Autre) return nullptr;
  for (const auto& g : groupes_)
    if (g->Genre() == cherche) return g.get();
  return nullptr;
}

// Entries hold pointers to fields owned by the groups, so a menu is usable only until the next
// Configurer or Vider. For teachers in mode 0 the three generic fields take indexes 0 to 2, the
// title 3, the twelve ordinary fields 4 to 15, the separator 16 and the envelope action 17.
std::vector<TEntreeMenuRubrique> TRubriquesCourrier::ConstruireMenu() const {
  std::vector<TEntreeMenuRubrique> menu;
  std::vector<TEntreeMenuRubrique> enFin;
  for (const auto& g : groupes_) {
    if (!g->Titre().empty()) menu.push_back({TEntreeMenuRubrique::Titre, g->Titre(), nullptr, -1});
    // Kept per group, so the same submenu caption in two groups makes two submenus.
    std::vector<std::pair<std::string, int32_t>> sousMenus;
    for (int32_t i = 0; i < g->Nombre(); ++i) {
      TRubriqueItem* r = g->Rubrique(i);
      int32_t parent = -1;
      if (!r->LibelleSousMenu.empty()) {
        auto it = std::find_if(sousMenus.begin(), sousMenus.end(),
                               [&](const auto& s) { return s.first == r->LibelleSousMenu; });
        if (it == sousMenus.end()) {
          menu.push_back({TEntreeMenuRubrique::SousMenu, r->LibelleSousMenu, nullptr, -1});
          // The index is that of the entry just pushed. It stays right because entries are only
          // ever appended to menu, never inserted before existing ones.
          sousMenus.emplace_back(r->LibelleSousMenu, int32_t(menu.size()) - 1);
          parent = int32_t(menu.size()) - 1;
        } else {
          parent = it->second;
        }
      }
      TEntreeMenuRubrique e{TEntreeMenuRubrique::Rubrique, r->LibelleMenu, r, parent};
      (r->EnFinDeMenu ? enFin : menu).push_back(e);
    }
  }
  // The separator appears only when some field asked for the end of the menu. These fields come
  // after all groups, in the order they were met.
  if (!enFin.empty()) {
    menu.push_back({TEntreeMenuRubrique::Separateur, "-", nullptr, -1});
    menu.insert(menu.end(), enFin.begin(), enFin.end());
  }
  return menu;
}

bool TRubriquesCourrier::RemplacerPourDestinataire(IRemplacementRubrique& remplacement,
                                                   TDestinataire& destinataire) {
  // Declared before Positionner is called, so Depositionner runs when positioning fails and when a
  // replacement throws.
  struct Garde {
    TDestinataire& d;
    ~Garde() { d.Depositionner(); }
  } garde{destinataire};
  const bool positionne = destinataire.Positionner();
  if (positionne) {
    for (const auto& g : groupes_)
      for (int32_t i = 0; i < g->Nombre(); ++i) {
        TRubriqueItem* r = g->Rubrique(i);
        r->DestinataireCourant = &destinataire;
        // Clears the pointer at the end of each turn, even on an exception, so that no field keeps
        // the address of a recipient that may be gone.
        struct Efface {
          TRubriqueItem* r;
          ~Efface() { r->DestinataireCourant = nullptr; }
        } efface{r};
        // The replacer's answer is not used: the result tells only whether the recipient could be
        // positioned. The replacer must not call Configurer or Vider on this set, as that would
        // free the groups being walked.
        remplacement.RemplacerRubrique(*r);
      }
  }
  return positionne;
}

void TRubriquesCourrier::ListerBalises(std::vector<std::string>& balises) const {
  for (const auto& g : groupes_) g->ListerBalises(balises);
}

// ---- Spell-check element ---------------------------------------------------------------

TBaliseIgnore::TBaliseIgnore(std::vector<std::string> balises) {
  for (const std::string& b : balises) balises_.push_back(CleSansCasse(b));
  // binary_search in IgnorerMot relies on this order, and on both sides being folded by the same
  // CleSansCasse.
  std::sort(balises_.begin(), balises_.end());
}

const TBaliseIgnore& TBaliseIgnore::Partage() {
  static const TBaliseIgnore partage = [] {
    std::vector<std::string> balises;
    // The generic tags are gathered in both passes; the duplicates do not disturb the binary
    // search. Configurer's answer can be ignored because the groups do not depend on the category.
    for (int32_t genre : {0, 1}) {
      TRubriquesCourrier r;
      r.Configurer(genre, 0, 0);
      r.ListerBalises(balises);
    }
    return TBaliseIgnore(std::move(balises));
  }();
  return partage;
}

// The position must not be past the end of the text, or substr throws; at the very end the answer
// is 0.
size_t TBaliseIgnore::Sauter(std::string_view texte, size_t position) const {
  if (texte.substr(position, Ouvrante.size()) != Ouvrante) return 0;
  const size_t fin = texte.find(Fermante, position + Ouvrante.size());
  // Cut before the closing guillemet, which is then appended in both cases, so a tag still being
  // typed is looked up like a finished one. Without a closing guillemet the whole rest of the text
  // must be the tag name.
  std::string balise(texte.substr(position, fin == std::string_view::npos ? std::string_view::npos : fin - position));
  balise.append(Fermante);
  if (!IgnorerMot(balise)) return 0;
  // In "Le «Date»" with position 3, fin is 9 and the length is 9 + 2 - 3 = 8. For "«Date" left
  // open at position 0, it is the remaining 6 bytes.
  return fin == std::string_view::npos ? texte.size() - position : fin + Fermante.size() - position;
}

// The word must carry both guillemets, as the stored tags do: "«date»" can match, "Date" alone
// cannot.
bool TBaliseIgnore::IgnorerMot(std::string_view mot) const {
  return std::binary_search(balises_.begin(), balises_.end(), CleSansCasse(mot));
}

}  // namespace vt
