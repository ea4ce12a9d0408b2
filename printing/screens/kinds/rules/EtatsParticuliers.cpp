#include "printing/screens/kinds/rules/EtatsParticuliers.h"

#include <algorithm>
#include <utility>

namespace vt::etatspart {

const char* SousEnsembleSorte(int sorte) {
  static const char* const noms[NombreSortes] = {"Absences", "SeancesRattrapage", "ReservationSalles",
                                                 "ChangementHoraire", "Autres"};
  return noms[SorteValide(sorte)];
}

int SorteValide(int64_t valeur) { return valeur >= 0 && valeur < NombreSortes ? int(valeur) : AbsencesEnseignant; }

bool CoursQualifie(uint8_t etat, uint64_t semaines, uint64_t periode, uint32_t place, uint32_t duree,
                   uint32_t placesSemaine) {
  const uint8_t e = etat & 0x7F;
  return (e == 1 || e == 2) && (semaines & periode & kToutesSemaines) != 0 && uint64_t(place) + duree < placesSemaine;
}

// ---- The absent teachers ----------------------------------------------------------------------

std::vector<ProfAbsent> ConstruireProfsAbsents(const std::vector<CoursChoisi>& cours) {
  std::vector<ProfAbsent> profs;
  for (const CoursChoisi& c : cours)
    for (const ProfDuCours& p : c.profs) {
      auto it = std::find_if(profs.begin(), profs.end(), [&](const ProfAbsent& a) { return a.prof == p.prof; });
      if (it == profs.end()) {
        ProfAbsent a;
        a.prof = p.prof;
        a.texte = p.texte;
        // Not listed until a period says he teaches in it.
        a.sansCoursSurPeriode = true;
        profs.push_back(std::move(a));
        it = profs.end() - 1;
      }
      auto& liste = it->cours;
      const auto place = std::lower_bound(liste.begin(), liste.end(), c.cours);
      if (place == liste.end() || *place != c.cours) liste.insert(place, c.cours);
    }
  return profs;
}

void RestreindreAPeriode(std::vector<ProfAbsent>& profs, uint64_t periode,
                         const std::function<bool(uint32_t, uint32_t, uint64_t)>& enseigne) {
  for (ProfAbsent& p : profs) {
    p.sansCoursSurPeriode =
        std::none_of(p.cours.begin(), p.cours.end(), [&](uint32_t c) { return enseigne(c, p.prof, periode); });
    // Only weeks of the period can be marked; the others are forgotten.
    p.semainesAbsence &= periode;
  }
}

std::vector<size_t> ProfsListes(const std::vector<ProfAbsent>& profs) {
  std::vector<size_t> listes;
  for (size_t i = 0; i < profs.size(); ++i)
    if (!profs[i].sansCoursSurPeriode) listes.push_back(i);
  std::stable_sort(listes.begin(), listes.end(),
                   [&](size_t a, size_t b) { return profs[a].texte < profs[b].texte; });
  return listes;
}

bool AucunChoisi(const std::vector<ProfAbsent>& profs) {
  return std::none_of(profs.begin(), profs.end(),
                      [](const ProfAbsent& p) { return p.choisi && !p.sansCoursSurPeriode; });
}

dessincal::TBandesMois BandeMois(int32_t gauche, int32_t largeurSemaine, int32_t nombreSemaines, int32_t hauteur,
                                 TDateTime premierJour, TDateTime dernierJour) {
  int32_t n = std::max(nombreSemaines, 1);
  const int32_t jours = JourEntier(dernierJour) - JourEntier(premierJour) + 1;
  // The weeks the base's days fill, the last one begun.
  if (jours > 0) n = std::min(n, (jours + 6) / 7);
  dessincal::TBandesMois b =
      dessincal::BandesMois({gauche, 0, gauche + n * std::max(largeurSemaine, 0), hauteur}, n, premierJour);
  if (jours <= 0) return b;
  // The days of that last week after the base's last one belong to no month
  // of the base: the base's last month runs to the end of the band.
  int32_t annee, mois, jour;
  DecoderDate(dernierJour, annee, mois, jour);
  const auto apres = [&](const dessincal::TBandeMois& m) {
    return m.Annee > annee || (m.Annee == annee && m.Mois > mois);
  };
  while (b.Bandes.size() > 1 && apres(b.Bandes.back())) {
    const int32_t droite = b.Bandes.back().Rect.Droite;
    b.Bandes.pop_back();
    b.Bandes.back().Rect.Droite = droite;
    if (!b.Lignes.empty()) b.Lignes.pop_back();
  }
  return b;
}

// ---- Pages ------------------------------------------------------------------------------------

Pages::Pages(const Options& o)
    : o_(o),
      r_(std::max(1, o.lignesParPage)),
      c_(o.avecCommentaire ? int(o.commentaire.size()) + 1 : 0) {}

bool Pages::Tient(int n) const {
  const int N = Ecrites();
  if (n >= r_ || N == 0) return true;
  // The first multiple of R from N on.
  const int multiple = (N + r_ - 1) / r_ * r_;
  return multiple > N + n;
}

void Pages::SautDePage() {
  while (Ecrites() % r_ != 0) Vide();
}

void Pages::Placer(int n) {
  if (!Tient(n)) SautDePage();
}

void Pages::FermerPage() {
  if (lignes_.empty()) return;
  if (Ecrites() % r_ == 0) {
    // The page is closed already (or was filled to its end): its frames end
    // on its last row, and its comment, if any, is written.
    if (lignes_.back().type != TypeLigne::Commentaire) lignes_.back().finDePage = true;
    return;
  }
  // A comment block as long as a page always fits: padding would never end.
  // The page closes where it is, the comment running on.
  if (c_ < r_)
    while (Tient(c_)) Vide();
  lignes_.back().finDePage = true;
  if (!o_.avecCommentaire) return;
  Vide();
  for (size_t i = 0; i < o_.commentaire.size(); ++i) {
    Ligne l;
    l.type = TypeLigne::Commentaire;
    if (i == 0) l.libelle = o_.libelleCommentaire;
    l.valeur = o_.commentaire[i];
    Ajouter(std::move(l));
  }
}

// ---- Notices ----------------------------------------------------------------------------------

namespace {

// One genre of a notice: its lines, the first with its label; a genre
// without lines gives one empty line.
void Genre(Pages& pages, const std::string& libelle, const std::vector<std::string>& valeurs) {
  const int n = std::max<int>(1, int(valeurs.size()));
  pages.Placer(n);
  for (int i = 0; i < n; ++i) {
    Ligne l;
    l.type = TypeLigne::Valeur;
    if (i == 0) l.libelle = libelle + " :";
    if (size_t(i) < valeurs.size()) l.valeur = valeurs[size_t(i)];
    pages.Ajouter(std::move(l));
  }
}

// One blank row after a genre, unless it would be the last of a page.
void BlancApresGenre(Pages& pages, int lignesParPage) {
  const int r = std::max(1, lignesParPage);
  if ((pages.Ecrites() + 1) % r != 0) pages.Vide();
}

void GenreEtBlanc(Pages& pages, const std::string& libelle, const std::vector<std::string>& valeurs, int r) {
  Genre(pages, libelle, valeurs);
  BlancApresGenre(pages, r);
}

// Memo, typology and comment, when chosen.
void GenresOptionnels(Pages& pages, const CoursEtat& c, const Options& o, const Libelles& l) {
  if (o.avecMemo) GenreEtBlanc(pages, l.memo, c.memo, o.lignesParPage);
  if (o.avecType) GenreEtBlanc(pages, l.type, {c.type}, o.lignesParPage);
  if (o.avecCommentaire) GenreEtBlanc(pages, l.commentaire, o.commentaire, o.lignesParPage);
}

}  // namespace

std::vector<Ligne> LignesNotices(const std::vector<CoursEtat>& cours, const Options& o, const Libelles& l) {
  Options sansBas = o;
  sansBas.avecCommentaire = false;  // the comment is a genre of the notice here
  Pages pages(sansBas);
  const int r = o.lignesParPage;
  for (size_t i = 0; i < cours.size(); ++i) {
    const CoursEtat& c = cours[i];
    if (i > 0) pages.SautDePage();
    GenreEtBlanc(pages, l.diplome, c.diplomes, r);
    GenreEtBlanc(pages, l.matiere, {c.matiere}, r);
    GenreEtBlanc(pages, l.enseignant, c.profs, r);
    GenreEtBlanc(pages, l.date, c.dates, r);
    GenreEtBlanc(pages, l.horaire, {c.horaire}, r);
    GenreEtBlanc(pages, l.salle, c.salles, r);
    GenresOptionnels(pages, c, o, l);
  }
  return std::move(pages).Lignes();
}

std::vector<Ligne> LignesNoticesAbsences(const std::vector<AbsenceCours>& absences, const Options& o,
                                         const Libelles& l) {
  Options sansBas = o;
  sansBas.avecCommentaire = false;
  Pages pages(sansBas);
  const int r = o.lignesParPage;
  for (const AbsenceCours& a : absences) {
    const CoursEtat& c = a.cours;
    GenreEtBlanc(pages, l.enseignant, {a.prof}, r);
    GenreEtBlanc(pages, l.absent, a.dates, r);
    GenreEtBlanc(pages, l.horaire, {c.horaire}, r);
    GenreEtBlanc(pages, l.diplome, c.diplomes, r);
    GenreEtBlanc(pages, l.matiere, {c.matiere}, r);
    GenreEtBlanc(pages, l.salle, c.salles, r);
    GenresOptionnels(pages, c, o, l);
    pages.SautDePage();
  }
  return std::move(pages).Lignes();
}

// ---- Tables -----------------------------------------------------------------------------------

namespace {

const std::string& Ieme(const std::vector<std::string>& v, size_t j) {
  static const std::string vide;
  return j < v.size() ? v[j] : vide;
}

size_t Plus(std::initializer_list<size_t> tailles) { return std::max<size_t>(1, std::max(tailles)); }

// Line j of a course's block: its j-th group, room and memo line; the
// subject, schedule, typology and the run's dates on the first line.
Ligne LigneDuBloc(const CoursEtat& c, size_t j, const std::string& dates) {
  Ligne l;
  l.type = TypeLigne::Valeur;
  l.textes[TxDiplome] = Ieme(c.diplomes, j);
  l.textes[TxSalle] = Ieme(c.salles, j);
  l.textes[TxMemo] = Ieme(c.memo, j);
  if (j == 0) {
    l.textes[TxMatiere] = c.matiere;
    l.textes[TxHoraire] = c.horaire;
    l.textes[TxType] = c.type;
    l.textes[TxPeriode] = dates;
  }
  return l;
}

}  // namespace

std::vector<Ligne> LignesTableau(const std::vector<CoursEtat>& cours, const Options& o) {
  Pages pages(o);
  for (const CoursEtat& c : cours) {
    const size_t L = Plus({c.profs.size(), c.diplomes.size(), c.salles.size(), c.memo.size()});
    for (const std::string& dates : c.dates) {
      if (!pages.Tient(int(L) + pages.Commentaire())) pages.FermerPage();
      for (size_t j = 0; j < L; ++j) {
        Ligne l = LigneDuBloc(c, j, dates);
        l.textes[TxProf] = Ieme(c.profs, j);
        pages.Ajouter(std::move(l));
        if (!pages.Tient(pages.Commentaire())) pages.FermerPage();
      }
      if (!pages.Pleine()) pages.Vide();
    }
  }
  pages.FermerPage();
  return std::move(pages).Lignes();
}

std::vector<Ligne> LignesTableauAbsences(const std::vector<AbsenceCours>& absences, const Options& o,
                                         const Libelles& l) {
  Pages pages(o);
  const int r = std::max(1, o.lignesParPage);
  const std::string* profPrecedent = nullptr;
  for (const AbsenceCours& a : absences) {
    const CoursEtat& c = a.cours;
    const size_t L = Plus({c.diplomes.size(), c.salles.size(), c.memo.size()});
    if (!pages.Tient(int(L) + pages.Commentaire())) pages.FermerPage();
    // The teacher's text on his first row only.
    bool profEcrit = profPrecedent && *profPrecedent == a.prof;
    profPrecedent = &a.prof;
    for (const std::string& dates : a.dates) {
      for (size_t j = 0; j < L; ++j) {
        Ligne x = LigneDuBloc(c, j, dates);
        if (!profEcrit) {
          x.textes[TxProf] = a.prof;
          profEcrit = true;
        } else if (pages.Ecrites() % r == 0) {
          x.textes[TxProf] = a.prof + " " + l.suite;
        }
        pages.Ajouter(std::move(x));
        if (!pages.Tient(pages.Commentaire())) pages.FermerPage();
      }
    }
    if (!pages.Pleine()) pages.Vide();
  }
  pages.FermerPage();
  return std::move(pages).Lignes();
}

std::vector<Texte> ColonnesTableau(bool absences, bool avecMemo, bool avecType) {
  std::vector<Texte> colonnes = absences
                                    ? std::vector<Texte>{TxProf, TxPeriode, TxHoraire, TxDiplome, TxMatiere, TxSalle}
                                    : std::vector<Texte>{TxDiplome, TxMatiere, TxProf, TxPeriode, TxHoraire, TxSalle};
  if (avecMemo) colonnes.push_back(TxMemo);
  if (avecType) colonnes.push_back(TxType);
  return colonnes;
}

Largeurs LargeursTableau(int32_t largeur, int32_t periode, int32_t horaire, int k) {
  Largeurs l;
  if (largeur <= 0) return l;
  const int64_t W = largeur, D = std::max(0, periode), S = std::max(0, horaire);
  int64_t e = W / (k + 6);
  int64_t p = e, h = 0;
  if (D > e) {
    p = D;
    e = (W - D) / (k + 5);
  }
  if (e >= S) {
    h = e;
  } else {
    h = S;
    e = (W - p - S) / (k + 4);
  }
  // Period and schedule texts wider than the page leave the other columns
  // half an even share each; the two wide ones share what remains.
  const int64_t minimum = W / (2 * (k + 6));
  if (e < minimum) {
    e = minimum;
    const int64_t reste = std::max<int64_t>(0, W - (k + 4) * e);
    const int64_t total = p + h;
    p = total > 0 ? reste * p / total : reste / 2;
    h = reste - p;
  }
  l.autre = int32_t(e);
  l.periode = int32_t(p);
  l.horaire = int32_t(h);
  return l;
}

}  // namespace vt::etatspart
