/*
 * Translates between the numberings used for lists, resources, printed grids, tags and titles,
 * keeps two small containers, and builds the texts that name a resource or student. The converters
 * are stateless switches whose default branch absorbs unknown input, mostly as a teacher, so a
 * wrong genre gives a plausible answer and not an error. They are not exact inverses: TD groups
 * and options fold into classes on the way to a list. The containers carry their own counters and
 * cursor, while the key builders read the student and resource data at each call.
 */
#include "printing/product/rules/GenresImpression.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/text/MethodesChaine.h"

namespace vt {

TypeRessourceImp InitialiserRessourceImp(uint32_t numero, uint8_t genre) { return TypeRessourceImp{numero, genre}; }

// ---- TTableRessourcesImp ----

void TTableRessourcesImp::Vider() {
  // The count and the storage are reset together, because Ajouter compares nombre_ with the
  // vector's size to decide when to grow.
  nombre_ = 0;
  entrees_.clear();
  entrees_.shrink_to_fit();
}

void TTableRessourcesImp::Ajouter(uint32_t numero, uint8_t genre) {
  // The vector's size is the capacity and nombre_ the part in use. With a step of 4, the fifth
  // addition grows it from 4 to 8 and leaves three default entries, which Numero and Genre would
  // return without raising.
  if (nombre_ == Capacite()) entrees_.resize(size_t(nombre_) + size_t(pas_));
  entrees_[size_t(nombre_)] = InitialiserRessourceImp(numero, genre);
  ++nombre_;
}

void TTableRessourcesImp::AjouterTable(const TTableRessourcesImp& autre) {
  // A table added to itself adds what it held before.
  const int32_t n = autre.nombre_;
  for (int32_t i = 0; i < n; ++i) Ajouter(autre.Numero(i), autre.Genre(i));
}

// ---- TTableCardinalObjet ----

void TTableCardinalObjet::Vider() {
  std::vector<std::pair<uint32_t, TObject*>> entrees;
  // The entries are swapped out before freeing, so code run by Detruire that comes back to this
  // table finds it empty.
  entrees.swap(entrees_);
  parcours_ = -1;
  for (auto& [cle, objet] : entrees) Detruire(objet);
}

bool TTableCardinalObjet::Chercher(uint32_t cle, int32_t& index) const {
  for (size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].first == cle) {
      index = int32_t(i);
      return true;
    }
  // A missing key sets index to -1, which must not be used as a subscript.
  index = -1;
  return false;
}

TObject* TTableCardinalObjet::Objet(uint32_t cle) const {
  int32_t i;
  // Null means a missing key or a key stored with a null object; Existe tells them apart.
  return Chercher(cle, i) ? entrees_[size_t(i)].second : nullptr;
}

void TTableCardinalObjet::Fixer(uint32_t cle, TObject* objet) {
  int32_t i;
  if (Chercher(cle, i))
    entrees_[size_t(i)].second = objet;
  else
    entrees_.emplace_back(cle, objet);
}

// The cursor belongs to the table, so two walks cannot be nested.
bool TTableCardinalObjet::Premier(uint32_t& cle, TObject*& objet) {
  parcours_ = -1;
  return Suivant(cle, objet);
}

bool TTableCardinalObjet::Suivant(uint32_t& cle, TObject*& objet) {
  ++parcours_;
  if (parcours_ >= Nombre()) {
    // The end leaves cle and objet untouched and rewinds, so one more call to Suivant starts over
    // at the first entry.
    parcours_ = -1;
    return false;
  }
  cle = entrees_[size_t(parcours_)].first;
  objet = entrees_[size_t(parcours_)].second;
  return true;
}

// ---- TConvertisseurGenreImp ----

uint8_t TConvertisseurGenreImp::GenreRessourceDOctet(uint8_t octet) { return octet >= 1 && octet <= 5 ? octet : 0; }

uint8_t TConvertisseurGenreImp::GenreImpressionDeListe(uint8_t genreListe, uint32_t ressource) {
  switch (genreListe) {
    case kListeClasses: return kGenreImpClasse;
    case kListeEleves: return kGenreImpEleve;
    case kListeGroupes: return kGenreImpGroupe;
    case kListeSalles: return kGenreImpSalle;
    case kListeCours: {
      const uint8_t g = uint8_t(GenreRessource(ressource));
      // The print of a TD group or option goes under its class, as in GenreListeDImpression.
      return g == kGenreImpTD || g == kGenreImpOption ? kGenreImpClasse : g;
    }
    default: return kGenreImpProfesseur;
  }
}

uint8_t TConvertisseurGenreImp::GenreListeDImpression(uint8_t genreImpression) {
  switch (genreImpression) {
    case kGenreImpGroupe: return kListeGroupes;
    case kGenreImpClasse:
    case kGenreImpTD:
    case kGenreImpOption: return kListeClasses;
    case kGenreImpSalle: return kListeSalles;
    case kGenreImpEleve: return kListeEleves;
    default: return kListeProfesseurs;
  }
}

uint8_t TConvertisseurGenreImp::GenrePlanningDeListe(uint8_t genreListe) {
  switch (genreListe) {
    case kListeClasses: return 1;
    case kListeSalles: return 2;
    case kListeCours: return 3;
    default: return 0;
  }
}

// Students and courses give the teacher genre here, unlike in GenreImpressionDeListe.
uint8_t TConvertisseurGenreImp::GenreRessourceDeGenreListe(uint8_t genreListe) {
  switch (genreListe) {
    case kListeClasses: return uint8_t(TypeGenreRessource::Classe);
    case kListeGroupes: return uint8_t(TypeGenreRessource::Groupe);
    case kListeSalles: return uint8_t(TypeGenreRessource::Salle);
    default: return uint8_t(TypeGenreRessource::Professeur);
  }
}

uint8_t TConvertisseurGenreImp::GenreListeDeDefinition(const std::string& texte) {
  static const std::pair<const char*, uint8_t> genres[] = {
      {"MATIERES", kListeMatieres}, {"PROFESSEURS", kListeProfesseurs}, {"CLASSES", kListeClasses},
      {"ETUDIANTS", kListeEleves},  {"GROUPES", kListeGroupes},         {"SALLES", kListeSalles},
      {"COURS", kListeCours}};
  for (const auto& [nom, genre] : genres)
    if (texte == nom) return genre;
  // An empty or unknown word ends here.
  return kListeAucune;
}

uint8_t TConvertisseurGenreImp::GenreImpressionDeDestinataire(uint8_t destinataire) {
  return destinataire == 1 ? kGenreImpEleve : kGenreImpProfesseur;
}

uint8_t TConvertisseurGenreImp::GenreTitreDImpression(uint8_t genreImpression) {
  // Students would otherwise get 1, the teachers' tag family.
  return genreImpression == kGenreImpEleve ? 6 : GenreBaliseDImpression(genreImpression);
}

uint8_t TConvertisseurGenreImp::GenreBaliseDImpression(uint8_t genreImpression) {
  switch (genreImpression) {
    case kGenreImpGroupe: return 2;
    case kGenreImpClasse: return 3;
    case kGenreImpTD:
    case kGenreImpOption: return 4;
    case kGenreImpSalle: return 5;
    default: return 1;
  }
}

bool TOutils::AvecSousElements(uint8_t genreListe) {
  const auto& composition = EtatsEcransParametres().CompositionAffichages;
  switch (genreListe) {
    // The index is the print genre (2 class, 1 group, 5 room), not the list genre.
    case kListeClasses: return composition[2] != 0;
    case kListeGroupes: return composition[1] != 0;
    case kListeSalles: return composition[5] != 0;
    default: return false;
  }
}

namespace {

std::string Elague(std::string texte) {
  TMethodesChaine::SupprimerEspaces(texte);
  return texte;
}

}  // namespace

void TCleUnique::CleEtudiant(uint32_t eleve, const std::string& separateur, std::string& texte) {
  texte = Elague(NomPrenomEleve(eleve));
  const std::string date = Elague(DateNaissanceEleve(eleve));
  // Without a name the key stays empty even when a birth date exists, so a date alone cannot name
  // a document.
  if (!texte.empty() && !date.empty()) texte += separateur + date;
}

void TCleUnique::CleRessource(uint32_t ressource, const std::string& separateur, std::string& texte) {
  texte.clear();
  TypeRessourceXi r{};
  // texte was cleared first, so a failed read cannot leave the caller's former text.
  if (!TRessource::Lire(ressource, r)) return;
  texte = Elague(r.nom.Texte());
  if (r.genre == TypeGenreRessource::Professeur) {
    const std::string prenom = Elague(r.prenom.Texte());
    if (!prenom.empty()) texte = Elague(texte + separateur + prenom);
  }
}

}  // namespace vt
