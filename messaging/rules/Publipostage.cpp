/*
 * Builds the recipients of a mail merge, from a list or from a set of courses, and reads the
 * e-mail, mobile number and name of each one. Preparer turns the source into blocks of numbers and
 * authorises letter categories; CalculerDestinataires then empties the recipients and refills them
 * from one block. Models must be chosen between the two, because a recipient copies its genre's
 * model when it is created. A recipient holds a number rather than data: each value is read by
 * making the person the current record of its table, then restoring the previous position. The
 * merge owns blocks, recipients and contexts, and recipients point to contexts without owning
 * them.
 */
#include "messaging/rules/Publipostage.h"

#include <algorithm>
#include <charconv>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- Contexts and recipients ----------------------------------------------------

TContextePublipostage::TContextePublipostage(TInfosPublipostage& infos) : infos_(infos) {}

// With inscrire and a merge, the object hands itself over to the merge, so it must come from a
// plain new and the caller must not delete it. Code that already holds it in a unique_ptr passes
// false and calls AjouterDestinataire. The derived part is not built yet at this point, so
// AjouterDestinataire must not call the recipient's virtual methods.
TDestinataire::TDestinataire(TInfosPublipostage* infos, bool inscrire) : infos_(infos) {
  if (inscrire && infos_) infos_->AjouterDestinataire(std::unique_ptr<TDestinataire>(this));
}

// Call Depositionner afterwards even when this answers false, since the person's position is
// pushed before the record is looked up.
bool TDestinataire::Positionner() {
  bool ok = PositionnerPersonne();
  // The call stands to the left of && so that each context is positioned even after a failure;
  // Depositionner goes through them all without knowing which one failed.
  for (TContextePublipostage* c : contextes_) ok = c->Positionner() && ok;
  return ok;
}

void TDestinataire::Depositionner() {
  DepositionnerPersonne();
  for (TContextePublipostage* c : contextes_) c->Depositionner();
}

// Runs one accessor with the person as current record. When the person cannot be read the accessor
// is not called and the answer is an empty string or false. The contexts are not positioned here.
template <class F>
auto TDestinataire::Lire(F&& lecture) -> decltype(lecture()) {
  using R = decltype(lecture());
  R valeur{};
  struct Garde {
    TDestinataire& d;
    ~Garde() { d.DepositionnerPersonne(); }
  };
  const bool ok = PositionnerPersonne();
  // Created whatever ok says, because a failed positioning has pushed too; its destructor also
  // restores the position if the accessor throws.
  Garde garde{*this};
  if (ok) valeur = lecture();
  return valeur;
}

// Each of the three values is a separate push, read and pop; testing the consent first spares the
// two number reads for those who refuse SMS.
bool TDestinataire::PeutRecevoirSMS() { return AccepteSMS() && ValiderNumeroPortable(IndicatifPortable(), NumeroPortable()); }

// The copy belongs to the caller: it names the same merge but is not registered in it, and it
// starts without the contexts of the original.
std::unique_ptr<TDestinataire> TDestinataire::Cloner() const {
  std::unique_ptr<TDestinataire> copie;
  if (Genre() == GenreDestinataireEtudiant)
    copie = std::make_unique<TDestinataireEtudiant>(infos_, false);
  else
    copie = std::make_unique<TDestinataireEnseignant>(infos_, false);
  copie->Modele = Modele;
  copie->Numero = Numero;
  return copie;
}

TContextePublipostage* TDestinataire::Contexte(int32_t i) const {
  return i >= 0 && i < NombreContextes() ? contextes_[size_t(i)] : nullptr;
}

// Looked up in the merge at each call, so a category changed later applies at once, whereas Modele
// keeps the value copied at creation.
int32_t TDestinataire::CategorieModele() const { return infos_ ? infos_->Categorie(Genre()) : 0; }

// The table a person recipient's number points in and the accessors of its
// current record.
struct TTablePersonnes {
  int32_t genre;
  // A function rather than a value, so that the handle is read at each use and not when the
  // constant tables below are built.
  void* (*xi)();
  void (*empiler)();
  void (*depiler)();
  // The index whose order gives the person's rank in Rang.
  int32_t indexRang;
  // The accessors take no number: they read whatever record is current, so they are meaningful
  // only between the push and the pop, as Lire calls them.
  std::string (*email)();
  std::string (*indicatif)();
  std::string (*portable)();
  bool (*sms)();
  std::string (*nom)();
};

namespace {

// Teachers: records of the resource table.
const TTablePersonnes TableEnseignants{
    GenreDestinataireEnseignant,
    [] { return static_cast<void*>(XiRessource); },
    &EmpilerPositionRessource,
    &DepilerPositionRessource,
    IR_GenrePartitionNomPrenomCode,
    &EmailRessourceCourante,
    &IndicatifPortableRessourceCourante,
    &TelephonePortableRessourceCourante,
    &AvecReceptionSMSRessourceCourante,
    [] { return NomCompletProfesseurCourant(false, true); },
};

// Students: records of the student table.
const TTablePersonnes TableEtudiants{
    GenreDestinataireEtudiant,
    [] { return XiEleve; },
    &EmpilerPositionEleve,
    &DepilerPositionEleve,
    IndexEleveNomPrenomDate,
    &EmailEleveCourant,
    &IndicatifPortableEleveCourant,
    &PortableEleveCourant,
    &AvecReceptionSMSEleveCourant,
    [] {
      std::string nom = NomEleveCourant();
      const std::string prenom = PrenomEleveCourant();
      if (!prenom.empty()) nom += " " + prenom;
      return nom;
    },
};

}  // namespace

TDestinatairePersonne::TDestinatairePersonne(const TTablePersonnes& table, TInfosPublipostage* infos, bool inscrire)
    : TDestinataire(infos, inscrire), table_(table) {}

TDestinataireEnseignant::TDestinataireEnseignant(TInfosPublipostage* infos, bool inscrire)
    : TDestinatairePersonne(TableEnseignants, infos, inscrire) {}

TDestinataireEtudiant::TDestinataireEtudiant(TInfosPublipostage* infos, bool inscrire)
    : TDestinatairePersonne(TableEtudiants, infos, inscrire) {}

int32_t TDestinatairePersonne::Genre() const { return table_.genre; }
// Pushes before any test, so every call needs one DepositionnerPersonne whatever the answer. A
// number no longer in the table gives false without a read.
bool TDestinatairePersonne::PositionnerPersonne() {
  table_.empiler();
  void* xi = table_.xi();
  return xi && XiExiste(xi, Numero) && XiLire(xi, Numero);
}
void TDestinatairePersonne::DepositionnerPersonne() { table_.depiler(); }
std::string TDestinatairePersonne::Email() { return Lire(table_.email); }
std::string TDestinatairePersonne::IndicatifPortable() { return Lire(table_.indicatif); }
std::string TDestinatairePersonne::NumeroPortable() { return NumeroPortableNettoye(Lire(table_.portable)); }
bool TDestinatairePersonne::AccepteSMS() { return Lire(table_.sms); }
std::string TDestinatairePersonne::Nom() { return Lire(table_.nom); }
// Asks the index by number, without pushing a position; 0 is the answer for a person missing from
// the table.
uint32_t TDestinatairePersonne::Rang() {
  void* xi = table_.xi();
  return xi && XiExiste(xi, Numero) ? XiRangArticle(xi, Numero, table_.indexRang) : 0;
}

// ---- Mobile numbers -------------------------------------------------------------

std::string NumeroPortableNettoye(const std::string& numero) {
  // Only spaces and hyphens go: "06-00 00 00 01" becomes "0600000001". Dots or a plus sign stay,
  // and ValiderNumeroPortable then refuses the number.
  std::string n;
  for (char c : numero)
    if (c != ' ' && c != '-') n += c;
  return n;
}

// Accepts ten characters, or nine with the prefix "+212", that read entirely as a non-zero number.
// Spaces must be gone already, as they count in the length and stop the reading.
bool ValiderNumeroPortable(const std::string& indicatif, const std::string& numero) {
  if (!(numero.size() == 10 || (numero.size() == 9 && indicatif == "+212"))) return false;
  // The 32-bit type sets an upper bound: "0612345678" reads as 612345678, but "3000000000" exceeds
  // 2147483647 and is refused. Nine digits always fit.
  int32_t valeur = 0;
  const char* fin = numero.data() + numero.size();
  const auto [p, ec] = std::from_chars(numero.data(), fin, valeur);
  return ec == std::errc() && p == fin && valeur != 0;
}

// Explains a refusal by ValiderNumeroPortable and must follow its rules if they change. An empty
// answer means a valid number or no number at all. The tests run from digits to length to value,
// each relying on the previous one having passed.
std::string RaisonNumeroPortableIllisible(const std::string& indicatif, const std::string& numero) {
  if (numero.empty() || ValiderNumeroPortable(indicatif, numero)) return {};
  if (!std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return PublipostageNumeroPasQueDesChiffres.Texte();
  if (numero.size() != 10 && !(numero.size() == 9 && indicatif == "+212"))
    return indicatif.empty() || indicatif == "+212" ? PublipostageNumeroLongueur212.Texte()
                                                    : Format(PublipostageNumeroLongueur_S.Texte(), {indicatif});
  if (std::all_of(numero.begin(), numero.end(), [](char c) { return c == '0'; })) return PublipostageNumeroNul.Texte();
  // Ten digits beyond what the number is read into.
  return PublipostageNumeroDebut.Texte();
}

// "+33" with "0612345678" gives "+33612345678". Without a prefix, or when the number is not valid,
// it comes back unchanged; validity also guarantees that there is a first character to drop.
std::string NumeroInternational(const std::string& indicatif, const std::string& numero) {
  if (!indicatif.empty() && ValiderNumeroPortable(indicatif, numero)) return indicatif + numero.substr(1);
  return numero;
}

// ---- The merge --------------------------------------------------------------------

bool TInfosPublipostageAffichage::EstNonVide() const {
  // Only the slots listed in Portees count: numbers stored in an unlisted slot leave the block
  // empty, and a listed value outside 0 to 2 is ignored.
  for (int32_t p : Portees)
    if (p >= 0 && p < 3 && !Numeros[size_t(p)].empty()) return true;
  return false;
}

// One slot for each genre, the genre being the index; -1 means no model chosen.
TInfosPublipostage::TInfosPublipostage() : modeles_(2, -1), categories_(2, 0) {}
TInfosPublipostage::~TInfosPublipostage() {
  // Recipients before the contexts they name.
  destinataires_.clear();
  contextes_.clear();
}

// Only empties the recipients. The derived versions call it first, so that computing again
// replaces the previous result, even when they then answer 0.
int32_t TInfosPublipostage::CalculerDestinataires(int32_t, int32_t) {
  ViderDestinataires();
  return 0;
}

// Recipients go first because they point to the contexts. Pointers obtained earlier from
// Destinataire or Contexte are dangling afterwards.
void TInfosPublipostage::ViderDestinataires() {
  destinataires_.clear();
  contextes_.clear();
}

TInfosPublipostageAffichage* TInfosPublipostage::Bloc(int32_t i) const {
  return i >= 0 && i < NombreBlocs() ? blocs_[size_t(i)].get() : nullptr;
}

int32_t TInfosPublipostage::NombrePortees(int32_t i) const {
  const TInfosPublipostageAffichage* b = Bloc(i);
  return b ? int32_t(b->Portees.size()) : 0;
}

// An empty block is destroyed here and takes no index, so block indexes stay contiguous.
bool TInfosPublipostage::AjouterBloc(std::unique_ptr<TInfosPublipostageAffichage> bloc) {
  if (!bloc || !bloc->EstNonVide()) return false;
  blocs_.push_back(std::move(bloc));
  return true;
}

TDestinataire* TInfosPublipostage::Destinataire(int32_t i) const {
  return i >= 0 && i < NombreDestinataires() ? destinataires_[size_t(i)].get() : nullptr;
}

void TInfosPublipostage::AjouterDestinataire(std::unique_ptr<TDestinataire> d) {
  if (d) destinataires_.push_back(std::move(d));
}

// Destroys the recipient, so d must not be used afterwards; the indexes of those that follow move
// down by one.
void TInfosPublipostage::RetirerDestinataire(TDestinataire* d) {
  std::erase_if(destinataires_, [d](const auto& p) { return p.get() == d; });
}

void TInfosPublipostage::AjouterContexte(std::unique_ptr<TContextePublipostage> c) {
  if (c) contextes_.push_back(std::move(c));
}

// The genre is needed beside the number, since teachers and students are numbered in separate
// tables and may share a number.
TDestinataire* TInfosPublipostage::ChercherDestinataire(int32_t genre, uint32_t numero) const {
  for (const auto& d : destinataires_)
    if (d->Genre() == genre && d->Numero == numero) return d.get();
  return nullptr;
}

std::set<int32_t> TInfosPublipostage::GenresDestinataires() const {
  std::set<int32_t> genres;
  for (const auto& d : destinataires_) genres.insert(d->Genre());
  return genres;
}

// Nothing is kept: each call reads the records of all recipients again.
int32_t TInfosPublipostage::NombreDestinatairesSMS() const {
  return int32_t(std::count_if(destinataires_.begin(), destinataires_.end(),
                               [](const auto& d) { return d->PeutRecevoirSMS(); }));
}

void TInfosPublipostage::ModifierModele(int32_t genre, int32_t numero) {
  if (genre >= 0 && genre < int32_t(modeles_.size())) modeles_[size_t(genre)] = numero;
}
void TInfosPublipostage::ModifierCategorie(int32_t genre, int32_t categorie) {
  if (genre >= 0 && genre < int32_t(categories_.size())) categories_[size_t(genre)] = categorie;
}
int32_t TInfosPublipostage::Modele(int32_t genre) const {
  return genre >= 0 && genre < int32_t(modeles_.size()) ? modeles_[size_t(genre)] : -1;
}
int32_t TInfosPublipostage::Categorie(int32_t genre) const {
  return genre >= 0 && genre < int32_t(categories_.size()) ? categories_[size_t(genre)] : 0;
}
// Models {-1, 5} give 1. With no model at all the answer is 0, the same as when genre 0 is chosen.
int32_t TInfosPublipostage::PremierGenreChoisi() const {
  for (size_t g = 0; g < modeles_.size(); ++g)
    if (modeles_[g] != -1) return int32_t(g);
  return 0;
}
void TInfosPublipostage::EffacerModeles() { std::fill(modeles_.begin(), modeles_.end(), -1); }

// Adds to what earlier calls authorised and removes nothing; every genre given receives all the
// categories given.
void TInfosPublipostage::AutoriserCategories(const std::set<int32_t>& genres, const std::set<int32_t>& categories) {
  for (int32_t g : genres) categoriesAutorisees_[g].insert(categories.begin(), categories.end());
}
bool TInfosPublipostage::CategorieAutorisee(int32_t genre, int32_t categorie) const {
  const auto it = categoriesAutorisees_.find(genre);
  return it != categoriesAutorisees_.end() && it->second.count(categorie);
}
std::set<int32_t> TInfosPublipostage::GenresAutorises() const {
  std::set<int32_t> genres;
  for (const auto& [g, _] : categoriesAutorisees_) genres.insert(g);
  return genres;
}
std::set<int32_t> TInfosPublipostage::CategoriesDuGenre(int32_t genre) const {
  const auto it = categoriesAutorisees_.find(genre);
  return it == categoriesAutorisees_.end() ? std::set<int32_t>{} : it->second;
}

// ---- From a list -----------------------------------------------------------------

int32_t TInfosPublipostageVTListe::Preparer() {
  const uint8_t genre = donnees_.GenreListe;
  // Personnes[2] decides for both blocks: when it is empty none is made, and Personnes[3] is not
  // looked at. Blocks are appended to those already there, so a second call would repeat them.
  if (!donnees_.Personnes[2].empty()) {
    auto bloc = std::make_unique<TInfosPublipostageAffichage>();
    bloc->GenreListe = genre;
    for (size_t p = 0; p < 3; ++p) bloc->Numeros[p] = donnees_.Personnes[p];
    AjouterBloc(std::move(bloc));
    if (!donnees_.Personnes[3].empty()) {
      auto sous = std::make_unique<TInfosPublipostageAffichage>();
      sous->GenreListe = genre;
      // The numbers of Personnes[3] are stored in slot 0, so slot 0 is the one to list and to pass
      // to CalculerDestinataires for this block.
      sous->Portees = {0};
      sous->Numeros[0] = donnees_.Personnes[3];
      AjouterBloc(std::move(sous));
    }
  }
  // Password letters go to teachers only.
  switch (genre) {
    case GenreListeProfesseurs:
    case GenreListeSalles: AutoriserCategories({0}, {0, 1}); break;
    // This list holds teachers or students depending on ListeIntervenants. CalculerDestinataires
    // makes the same choice in its own switch, and the two must stay in step when a list genre is
    // added.
    case GenreListeDiplomes:
      if (donnees_.ListeIntervenants)
        AutoriserCategories({0}, {0, 1});
      else
        AutoriserCategories({1}, {0});
      break;
    case GenreListeEleves:
    case GenreListeGroupes: AutoriserCategories({1}, {0}); break;
    default: break;
  }
  return NombreBlocs();
}

int32_t TInfosPublipostageVTListe::CalculerDestinataires(int32_t bloc, int32_t portee) {
  TInfosPublipostage::CalculerDestinataires(bloc, portee);
  const TInfosPublipostageAffichage* b = Bloc(bloc);
  // The slot is checked against the array's bounds only, not against the block's Portees.
  if (!b || portee < 0 || portee > 2) return 0;
  bool enseignants = false;
  switch (b->GenreListe) {
    case GenreListeProfesseurs:
    case GenreListeSalles: enseignants = true; break;
    case GenreListeDiplomes: enseignants = EstListeIntervenants(); break;
    case GenreListeEleves:
    case GenreListeGroupes: break;
    default: return 0;
  }
  // Numbers are taken as they come: one present twice in the list gives two recipients.
  for (uint32_t numero : b->Numeros[size_t(portee)]) {
    std::unique_ptr<TDestinataire> d;
    if (enseignants) {
      d = std::make_unique<TDestinataireEnseignant>(this, false);
      d->Modele = Modele(GenreDestinataireEnseignant);
    } else {
      // Students are created only when theirs is the first genre with a model; teachers are
      // created even without one, with -1 as their model.
      if (PremierGenreChoisi() != GenreDestinataireEtudiant) continue;
      d = std::make_unique<TDestinataireEtudiant>(this, false);
      d->Modele = Modele(GenreDestinataireEtudiant);
    }
    d->Numero = numero;
    AjouterDestinataire(std::move(d));
  }
  return NombreDestinataires();
}

// ---- From courses ----------------------------------------------------------------

void TInfosPublipostageVTCours::ModifierCours(const TCardinalDynArray& cours) {
  // The set removes duplicates and sorts the courses, which fixes the order in which
  // CalculerDestinataires visits them. Preparer copies the numbers into a block, so a later change
  // needs a new Preparer.
  cours_ = std::set<uint32_t>(cours.begin(), cours.end());
}

int32_t TInfosPublipostageVTCours::Preparer() {
  MultiDestinataire = true;
  auto bloc = std::make_unique<TInfosPublipostageAffichage>();
  bloc->Portees = {0};
  bloc->Numeros[0].assign(cours_.begin(), cours_.end());
  AjouterBloc(std::move(bloc));
  AutoriserCategories({0, 1}, {0});
  return NombreBlocs();
}

// Gives each teacher and student of the block's courses one recipient, attached to the first
// course, in the block's order, where the person is met.
int32_t TInfosPublipostageVTCours::CalculerDestinataires(int32_t bloc, int32_t portee) {
  TInfosPublipostage::CalculerDestinataires(bloc, portee);
  const TInfosPublipostageAffichage* b = Bloc(bloc);
  if (!b || portee < 0 || portee > 2) return 0;
  const bool enseignants = GenreChoisi(GenreDestinataireEnseignant);
  // The port may not be installed, so it is tested before it is called; without it no student is
  // written to, even with a model chosen.
  const bool etudiants = GenreChoisi(GenreDestinataireEtudiant) && PortRessources().GestionParEleves &&
                         PortRessources().GestionParEleves();
  // Shared by all the courses of the block: if teacher 7 is in courses 12 and 15, only course 12
  // produces a recipient, and its single context is course 12.
  std::set<uint32_t> professeursVus, elevesVus;
  // All 64 bits set; the context and the search for resources receive the same mask and so cover
  // the same period.
  constexpr uint64_t anneeEntiere = ~uint64_t(0);
  for (uint32_t cours : b->Numeros[size_t(portee)]) {
    if (!GenreChoisi(GenreDestinataireEnseignant) && !GenreChoisi(GenreDestinataireEtudiant)) break;
    auto contexte = std::make_unique<TContextePublipostageCours>(*this, cours, anneeEntiere);
    // Taken before the move empties the unique_ptr. It stays valid while more contexts are added,
    // since the merge's list moves the owning pointers and not the objects.
    TContextePublipostage* c = contexte.get();
    AjouterContexte(std::move(contexte));
    TCardinalDynArray ressources;
    RessourcesDuCours(cours, true, anneeEntiere, ressources);
    for (uint32_t r : ressources) {
      const TypeGenreRessource genre = GenreRessource(r);
      if (genre == TypeGenreRessource::Professeur) {
        // The genre is tested before the insertion, so the set records only teachers who really
        // get a recipient.
        if (!enseignants || !professeursVus.insert(r).second) continue;
        auto d = std::make_unique<TDestinataireEnseignant>(this, false);
        d->Modele = Modele(GenreDestinataireEnseignant);
        d->Numero = r;
        d->AjouterContexte(c);
        // Any resource other than a teacher or a room is expanded into its students.
        AjouterDestinataire(std::move(d));
      } else if (etudiants && genre != TypeGenreRessource::Salle) {
        for (uint32_t e : ElevesDeLaRessource(r)) {
          // The same student can be reached through two resources of one course as well as through
          // two courses.
          if (!elevesVus.insert(e).second) continue;
          auto d = std::make_unique<TDestinataireEtudiant>(this, false);
          d->Modele = Modele(GenreDestinataireEtudiant);
          d->Numero = e;
          d->AjouterContexte(c);
          AjouterDestinataire(std::move(d));
        }
      }
    }
  }
  return NombreDestinataires();
}

}  // namespace vt
