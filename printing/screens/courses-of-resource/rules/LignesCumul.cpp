/*
 * Turns the lines of the course list into printed rows cut into pages of a fixed number of rows.
 * Construire decides which resources go together and hands each set to Batir, which asks the
 * source for their lines, drops the levels too deep for the cumulated order, writes one row per
 * line and then adds the component rows of the groups met. The rows share the builder's store, and
 * CleDePage later reads a page's owner back from its first row. The free functions derive the
 * columns, their widths, the header height and the mail texts from the same options.
 */
#include "printing/screens/courses-of-resource/rules/LignesCumul.h"

#include <set>

#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/rules/grille/Balises.h"

namespace vt::coursressource {

namespace {
constexpr uint32_t kRouge = 0x0000FF, kBlanc = 0xFFFFFF;

// The flag comes by value, so the exchange works on a local copy and Sauver can stay const.
void Echanger(TProprietes& p, const char* cle, bool v) { p.EchangerBoolean(cle, v, 1); }
}  // namespace

void TOptionsCumul::Charger(const TProprietes& p) {
  TOptionsCoursDeRessource::Charger(p);
  // A missing TriListe key loads as 0, chronological, whereas the member's initial 1 holds only
  // until Charger runs. NiveauCumul and LieesAvantMatiere are not stored here: the screen must set
  // them after loading.
  TriListe = uint8_t(p.LireCardinal("TriListe", 0));
  AvecUneRessourceParPage = p.LireBoolean("AvecUneRessourceParPage", true);
  AvecColSalle = p.LireBoolean("AvecColSalle", true);
  AvecColPonderation = p.LireBoolean("AvecColPonderation", false);
  AvecColTotalOcc = p.LireBoolean("AvecColTotalOcc", false);
  AvecColApport = p.LireBoolean("AvecColApport", false);
  AvecColCursus = p.LireBoolean("AvecColCursus", false);
  AvecCumulDetailComposante = p.LireBoolean("AvecCumulDetailComposante", false);
}

void TOptionsCumul::Sauver(TProprietes& p) const {
  TOptionsCoursDeRessource::Sauver(p);
  uint32_t tri = TriListe;
  p.EchangerCardinal("TriListe", tri, 1);
  Echanger(p, "AvecUneRessourceParPage", AvecUneRessourceParPage);
  Echanger(p, "AvecColSalle", AvecColSalle);
  Echanger(p, "AvecColPonderation", AvecColPonderation);
  Echanger(p, "AvecColTotalOcc", AvecColTotalOcc);
  Echanger(p, "AvecColApport", AvecColApport);
  Echanger(p, "AvecColCursus", AvecColCursus);
  Echanger(p, "AvecCumulDetailComposante", AvecCumulDetailComposante);
}

// Padding rows keep Nature kCumulVide and Ressource 0, which is how CleDePage tells them from rows
// with an owner.
void TConstructeurCumul::AjouterLignesVides(int32_t n) {
  // Looked up once a run: a print pads thousands of rows.
  if (aucun_.empty()) aucun_ = TraduireCle("SupConstAucun1");
  for (int32_t i = 0; i < n; ++i) {
    TypeImpressionCumul& l = magasin_.Ajouter();
    l.LibelleFamille = aucun_;
    l.CouleurFamille = kBlanc;
  }
}

TClePage TConstructeurCumul::CleDePage(int32_t page) const {
  const TypeImpressionCumul* l = magasin_.Ligne(PremiereLigneDePage(page, lignesParPage_));
  // The key comes from the page's first row alone, so a resource's rows have to start at the top
  // of a page for the page to be credited to it. A missing row, a blank one or one without a
  // resource gives the empty key.
  if (!l || l->Nature == kCumulVide || l->Ressource == 0) return {};
  return {l->Ressource, uint8_t(l->GenreRessource)};
}

void TConstructeurCumul::Construire(int32_t passe, const std::vector<uint32_t>& ressources, int32_t lignesParPage) {
  lignesParPage_ = lignesParPage;
  // The destructor puts the option back even when one of the source's functions throws.
  struct Remettre {
    bool& option;
    bool valeur;
    ~Remettre() { option = valeur; }
  } remettre{options_.AvecUneRessourceParPage, options_.AvecUneRessourceParPage};
  if (passe == kPasseMail || passe == kPasseCopies) options_.AvecUneRessourceParPage = true;

  std::vector<uint32_t> ensemble;
  for (size_t i = 0; i < ressources.size(); ++i) {
    const uint32_t r = ressources[i];
    const bool derniere = i + 1 == ressources.size();
    // Retenue is asked for teachers only, and not on the print pass; the other kinds are kept on
    // each pass.
    const bool retenue = genre_ != kEnseignants || passe == kPasseImpression || !source_.Retenue ||
                         source_.Retenue(r, passe);
    if (retenue) {
      if (options_.AvecUneRessourceParPage) ensemble.clear();
      ensemble.push_back(r);
    }
    const bool existe = !source_.Existe || source_.Existe(r);
    // With one resource per page a set is built as soon as its resource is read; otherwise
    // resources pile up until the last one. For 1, 2, 3 the first case calls Batir with {1}, {2}
    // and {3}, the second once with {1, 2, 3}.
    if ((retenue && options_.AvecUneRessourceParPage && existe) || (derniere && !ensemble.empty())) {
      // A resource that is not in its table gives no row.
      if (!options_.AvecUneRessourceParPage || existe) Batir(ensemble);
      ensemble.clear();
    }
  }
}

void TConstructeurCumul::Batir(const std::vector<uint32_t>& ressources) {
  if (!source_.Lignes) return;
  std::vector<TLigneCumulSource> lignes = source_.Lignes(ressources);
  // In the order of the cumulation only the levels asked are printed.
  if (options_.TriListe == 1)
    std::erase_if(lignes, [&](const TLigneCumulSource& l) { return l.Niveau > options_.NiveauCumul; });
  // Leaving here adds no row, so a resource without lines does not use up a blank page.
  if (lignes.empty()) return;

  const bool enseignants = genre_ == kEnseignants, diplomes = genre_ == kDiplomes;
  // The groups met, each once in the order of their numbers: all of them
  // are known before the last lines are placed, so that the room they need
  // is counted once and whole.
  std::set<uint32_t> groupes;
  if (options_.AvecCumulDetailComposante) {
    for (const auto& l : lignes) {
      if (enseignants) groupes.insert(l.Groupes.begin(), l.Groupes.end());
      else if (genre_ == kGroupes && l.Niveau == 0 && l.Ressource) groupes.insert(l.Ressource);
    }
  }
  const int32_t n = int32_t(groupes.size());
  const int32_t lpp = lignesParPage_;
  const uint8_t genreRessource = GenreRessourceDeGenre(genre_);

  for (size_t i = 0; i < lignes.size(); ++i) {
    // The line's texts are moved into its row: the lines are this build's.
    TLigneCumulSource& s = lignes[i];
    const bool derniere = i + 1 == lignes.size();
    // Example with 50 rows a page, 45 already used and 4 groups: this row makes 46, then the last
    // line, the blank row and 4 components need 6 more, 52 in all. The page is closed after this
    // row and the last 6 start the next one. With a single line there is no line before the last,
    // so nothing is moved.
    const bool avantDerniere = i + 2 == lignes.size();
    // The last rows and the components go to a new page together when they
    // fit on one page but not in the room left.
    const bool deplacer = avantDerniere && n > 0 && lpp > 0 && n + 2 <= lpp &&
                          LignesPageEnCours() + 1 + n + 2 > lpp && (LignesPageEnCours() + 1) % lpp != 0;
    bool changee = false;
    if (options_.TriListe == 0) {
      // Read before Ajouter, after which the last row would be the new one. Padding rows have no
      // resource text, so the first named line after them counts as a change.
      const TypeImpressionCumul* precedente = magasin_.Derniere();
      const std::string& texte = genre_ == kEleves ? s.LibelleEtudiants : s.LibelleRessources;
      changee = !precedente || precedente->LibelleRessource != texte;
    }
    TypeImpressionCumul& l = magasin_.Ajouter();
    l.Ressource = s.Ressource;
    l.GenreRessource = genreRessource;
    l.RessourceChangee = changee;
    // Copied here because the same text is moved out of the source line further down.
    if (enseignants) l.SousTitre = s.LibelleRessources;
    l.Nature = derniere || (lpp > 0 && l.Numero % lpp == 0) || deplacer ? kCumulFinBloc : kCumulLigne;
    l.Niveau = s.Niveau;
    l.Etat = s.Etat;
    l.LibelleFamille = std::move(s.LibelleFamille);
    l.CouleurFamille = s.CouleurFamille;
    l.LibelleMatiere = std::move(s.LibelleMatiere);
    l.LibelleSalles = std::move(s.LibelleSalles);
    l.LibelleLiees = std::move(s.LibelleLiees);
    l.LibelleDuree = s.HorsDecompte && s.Niveau != 3 ? TraduireCle("SupColonHSCourt") : std::move(s.TexteDuree);
    // An unplaced course shows its weeks, or nothing when it is mobile; placed courses and lines
    // without a course show the date text.
    if (s.AvecCours && !s.Placee) {
      if (!s.Mobile) l.LibellePlace = std::move(s.TexteSemaine);
    } else {
      l.LibellePlace = std::move(s.TexteDate);
    }
    l.CouleurPlace = s.Ferie ? kRouge : 0;
    l.LibelleRessource = std::move(genre_ == kEleves ? s.LibelleEtudiants : s.LibelleRessources);
    if (enseignants || diplomes) {
      if (diplomes && s.Niveau == 0) {
        // A diploma's own line shows its contribution only when that is positive, the gap is nil
        // and the line comes from courses. Otherwise the contribution stays blank, and the row
        // raises the alert unless it is out of the count, in which case the gap is still shown.
        const bool juste = s.ApportPositif && s.EcartNul && !s.Prevue;
        if (juste) l.LibelleApport = std::move(s.TexteApport);
        if (juste || s.HorsDecompte) l.LibelleEcart = std::move(s.TexteEcart);
        else l.AvecAlerte = true;
      } else {
        l.LibelleApport = std::move(s.TexteApport);
        l.LibelleEcart = std::move(s.TexteEcart);
      }
      l.LibellePonderation = std::move(s.TextePonderation);
      l.LibelleTotal = std::move(s.TexteTotal);
    }
    // Done once the row is filled: padding adds rows to the store, and the reference l must not be
    // used after that.
    if (deplacer) CompleterPage();
  }
  if (n > 0) {
    AjouterLignesVides(1);
    for (uint32_t g : groupes) {
      TypeImpressionCumul& c = magasin_.Ajouter();
      c.Nature = kCumulComposante;
      // Component rows stay in the document of the resources they close.
      c.Ressource = lignes.back().Ressource;
      c.GenreRessource = genreRessource;
      c.CouleurFamille = kBlanc;
      const std::string texte = source_.TexteComposantes ? source_.TexteComposantes(g) : std::string();
      (enseignants ? c.LibelleDetail : c.LibelleDetailRegroupement) = texte;
    }
  }
  // Fills the page so that the next resource opens a new one.
  if (options_.AvecUneRessourceParPage) CompleterPage();
}

// The order of the kinds is the order on paper. For teachers with the default options, a paper run
// by cumulation gives 0, 2, 3, 1, 4, 5, 6, 7; a chronological mail gives 6, 5, 7, 2, 3, 1, 4.
std::vector<int32_t> ColonnesCumul(const TOptionsCumul& o, uint8_t genre, uint8_t modeSortie) {
  std::vector<int32_t> c;
  const bool totaux = genre == kEnseignants || genre == kDiplomes;
  auto durees = [&] {
    c.push_back(7);
    if (o.AvecColPonderation) c.push_back(8);
    if (o.AvecColTotalOcc && totaux) c.push_back(9);
  };
  if (modeSortie == 1) c.push_back(0);
  if (o.TriListe == 0) {
    c.push_back(6);
    c.push_back(5);
    durees();
  }
  c.insert(c.end(), {2, 3, 1});
  if (o.AvecColSalle) c.push_back(4);
  if (o.TriListe == 1) {
    c.push_back(5);
    c.push_back(6);
    durees();
    if ((o.AvecColApport && genre == kEnseignants) || (o.AvecColCursus && genre == kDiplomes)) {
      c.push_back(10);
      c.push_back(11);
    }
  }
  return c;
}

// The table is indexed by column kind, so a new kind needs its weight at the same position; an
// unknown kind weighs 0.
int32_t PoidsColonneCumul(int32_t colonne) {
  static constexpr int32_t poids[] = {200, 120, 75, 120, 120, 50, 120, 80, 75, 80, 80, 80};
  return colonne >= 0 && colonne < int32_t(std::size(poids)) ? poids[colonne] : 0;
}

std::vector<int32_t> LargeursCumul(const std::vector<int32_t>& colonnes, int32_t largeurMm) {
  std::vector<int32_t> poids;
  for (int32_t c : colonnes) poids.push_back(PoidsColonneCumul(c));
  // Millimetres become tenths: 190 mm gives 1900 to share. With the chronological columns 6, 5, 7,
  // 2, 3, 1, 4 the weights add up to 685, so column 5, weighing 50, gets about 139.
  return LargeursProportionnelles(poids, largeurMm * 10);
}

int32_t LignesEnteteCumul(const TOptionsCumul& o, int32_t passe) {
  int32_t n = 2;
  if (o.AvecEntetePeriode()) ++n;
  // Weeks with gaps need their own rows: two for dates, one for numbers. With the period header
  // and a mail the total reaches 2 + 1 + 3 + 2 = 8.
  if (!SemainesContinues(o.Domaine)) n += (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
  if (passe == kPasseMail || passe == kPasseCopies) n += 2;
  return n;
}

// The result is in half rows: 3 is a row and a half, 2 is one row, 4 is two.
int32_t DemiLignesEntetePeriodeCumul(const TOptionsCumul& o, bool enteteDateOuPage) {
  if (!enteteDateOuPage) return 3;
  return SemainesContinues(o.Domaine) ? 2 : 4;
}

void TextesEmailCumul(TOptionsEmail& o, uint8_t genre) {
  if (genre != kEnseignants) {
    o.DestinatairesPossibles = 0;
    o.FixerDestinataires(0);
    return;
  }
  o.DestinatairesPossibles = (1 << kDestinataireProfesseur) | (1 << kDestinataireAutre);
  o.FixerDestinataires(1 << kDestinataireProfesseur);
  const std::string liste = EcrImpCoursDeRessourceListeDesCours.Texte(), balise = TImpBalise::TexteBalise(22);
  o.FixerTextes(kDestinataireProfesseur, "Vos services", "Veuillez trouver vos services.",
                liste + " " + TraduireCle("SupImpressionEmploiDuTempsDe") + " " + balise);
  const std::string t = TraduireCle("SupImpressionEmailDeLEnseignant") + " " + balise;
  o.FixerTextes(kDestinataireAutre, liste + " " + t, "Veuillez trouver les services " + t + ".", liste + " " + t);
}

}  // namespace vt::coursressource
