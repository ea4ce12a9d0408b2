/*
 * Draws what surrounds and overlays a printed timetable grid: the title with its optional week
 * rulers, availability marks, course labels, background texts, and the table or lines underneath.
 * The title and its rulers work down the block: each sets a row height, draws in those rows, then
 * advances so that the next part starts below. The timetable class adds the part under the grid,
 * whose content depends on the kind of resource. That part is measured by one method and drawn by
 * another, so both must use the same font, width, margins and options. Font, pen and brush changes
 * are made under a saved painter state, which later drawing relies on.
 */
#include "printing/product/ImprimableEmploi.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <bit>
#include <cmath>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/EtatPeintre.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/Unites.h"

namespace vt {

namespace {

// An empty name keeps the painter's current family. The size is held to at least 1 because Qt
// rejects a pixel size of zero or less. Every style flag is reset, so nothing carries over from
// the font used before.
void Police(QPainter& p, const std::string& nom, int32_t pixels, bool gras = false) {
  QFont f = p.font();
  if (!nom.empty()) f.setFamily(QString::fromStdString(nom));
  f.setPixelSize(std::max(pixels, 1));
  f.setBold(gras);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  p.setFont(f);
}

// Qt returns -1 as the pixel size of a font set in points; the floor of 1 keeps the callers'
// divisions and heights positive.
int32_t HauteurPeintre(const QPainter& p) { return std::max(p.font().pixelSize(), 1); }

void Cotes(QPainter& p, const TRectImp& r, int32_t cotes) { TDessinImp::DessinerBordures(p, r, cotes); }

constexpr uint32_t kJauneClair = 0xCCFFFF;

std::string Annee(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return std::to_string(a);
}
// Day of the month on two digits, 7 giving "07", so that every date pair has the same length as
// the "00-00" used to fit the font.
std::string Jour2(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return (j < 10 ? "0" : "") + std::to_string(j);
}

}  // namespace

// ---- The product's grid ---------------------------------------------------------------------

TImprimableGrilleVT::TImprimableGrilleVT(TRapport& rapport, std::unique_ptr<TSourcesGrilles> sources,
                                         std::unique_ptr<TOptionsImprimableGrilleVT> options)
    : TImprimableGrille(rapport, std::move(sources), std::move(options)) {}

// A comment made only of spaces and tabs counts as empty and adds no header line.
void TImprimableGrilleVT::LignesEntete(std::vector<std::string>& lignes) {
  lignes.clear();
  if (commentaire_.find_first_not_of(" \t") != std::string::npos) lignes.push_back(commentaire_);
}

// Spreads the grid's font family to the title, comments, hours, slices and the report's own
// footer, so it also changes the options of the report. The hours' minimum size is capped at 6,
// and their wanted size is one less than the grid's from 9 upwards: 10 gives 9, 9 gives 8, but 8
// stays 8.
void TImprimableGrilleVT::AdapterPolices() {
  auto& o = OptionsVT();
  const std::string& nom = o.Police.Nom;
  o.RenduTitre.Police.Nom = nom;
  o.PoliceCommentaire.Nom = nom;
  Rapport().Options().PolicePied.Nom = nom;
  o.PoliceHoraires.Nom = nom;
  o.PoliceTranches.Nom = nom;
  o.PoliceHoraires.TailleMin = std::min(o.Police.TailleMin, 6);
  o.PoliceHoraires.TailleSouhaitee = o.Police.TailleSouhaitee >= 9 ? o.Police.TailleSouhaitee - 1
                                                                   : o.Police.TailleSouhaitee;
}

// Adds the numbered session label to a course. A course of another class, or a label numbered 0,
// is left undecorated and the corners are not touched.
void TImprimableGrilleVT::DecorerCours(TCoursDansGrille& cours, QPainter& p, const TRectImp& rect,
                                       TypeCoinsCours& coins) {
  auto* coursVT = dynamic_cast<TCoursDansGrilleVT*>(&cours);
  if (!coursVT) return;
  const TypeEtiquetteSeance e = coursVT->EtiquetteSeance(OptionsGrille());
  if (e.Numero == 0) return;
  DessinerEtiquette(p, rect, coins, cours.Duree(), e.Style, e.CouleurTexte, e.CouleurFond, e.Forme, e.Coin,
                    std::to_string(e.Numero));
}

// Repeats "-" (genre 0), "+" (genre 1) or "?" (anything else) along the rectangle, across it when
// largeur is true and down it otherwise. Returns the rectangle of each mark drawn, or an empty
// list for an empty rectangle.
std::vector<TRectImp> TImprimableGrilleVT::DessinerMarques(QPainter& p, const TRectImp& r, bool largeur,
                                                           int32_t genre) {
  std::vector<TRectImp> morceaux;
  if (r.EstVide()) return morceaux;
  TEtatPeintreSauve garde(p);
  const QString marque = genre == 0 ? "-" : genre == 1 ? "+" : "?";
  // The family is set first at the current size so that the fitting below measures the right font;
  // the second call can then only reduce the size.
  Police(p, Options().Police.Nom, HauteurPeintre(p));
  Police(p, Options().Police.Nom, std::min(HauteurPeintre(p), TDessinImp::HauteurPoliceAjustee(p, r, "X")));
  const int32_t h = HauteurPeintre(p);
  const auto& u = ConvertisseurRequis();
  const int32_t longueur = largeur ? r.Largeur() : r.Hauteur();
  const int32_t pas2mm = std::max(largeur ? u.CentimetresVersPixelsX(0.2L) : u.CentimetresVersPixelsY(0.2L), 1);
  const int32_t parMarque = std::max(int32_t(largeur ? 2.0 * h : 1.5 * h), 1);
  // The number of marks is limited by the room each one needs, by a spacing of at least 2 mm, and
  // by 30. With a length of 107, 20 pixels per mark and 8 pixels for 2 mm, it is min(5, 13, 30) =
  // 5.
  const int32_t n = std::min({longueur / parMarque, longueur / pas2mm, 30});
  // Below three marks the length is simply halved, which also avoids dividing by zero when n is 0.
  // In the example above the step is 107 / 5 = 21, giving five marks and 2 pixels left blank at
  // the end. The floor of 1 keeps the loop moving.
  const int32_t pas = std::max(n < 3 ? longueur / 2 : longueur / n, 1);
  for (int32_t debut = 0; debut + pas <= longueur; debut += pas) {
    TRectImp m = r;
    if (largeur) {
      m.Gauche = r.Gauche + debut;
      m.Droite = m.Gauche + pas;
    } else {
      m.Haut = r.Haut + debut;
      m.Bas = m.Haut + pas;
    }
    TDessinImp::EcrireTexte(p, m, ".", true, kAlignCentre, kAlignCentre, marque);
    morceaux.push_back(m);
  }
  return morceaux;
}

// Turns each matrix cell into a row of marks in the matching grid cell. Nothing is drawn without a
// matrix.
void TImprimableGrilleVT::DessinerDisponibilites(bool horairesEnLignes, bool premierPassage,
                                                 TMatriceDisponibilites* matrice, TBlocImpression& bloc) {
  // The marks go under the grid's lines: first pass only.
  if (!matrice || !premierPassage) return;
  QPainter& p = PeintreDuBloc(bloc);
  for (int32_t r = 0; r < matrice->NombreLignes(); ++r)
    for (int32_t c = 0; c < matrice->NombreColonnes(); ++c) {
      const auto* cellule = dynamic_cast<const TDisponibilitesImp*>(&matrice->Cellule(r, c));
      if (!cellule) continue;
      // Presence 0 wins when both are set; a cell with neither gets no marks.
      const int32_t genre = cellule->Present(0) ? 0 : cellule->Present(1) ? 1 : -1;
      if (genre < 0) continue;
      // The first column of the block is skipped in both orientations. Matrix cell (2, 5) goes to
      // row 5, column 3 when the hours run down the page, and to row 2, column 6 otherwise.
      const TRectImp rect = horairesEnLignes ? bloc.RectCellule(c, r + 1) : bloc.RectCellule(r, c + 1);
      DessinerMarques(p, rect, horairesEnLignes, genre);
    }
}

// The three rulers test this first, so for a single week they print nothing and use no height.
bool TImprimableGrilleVT::AvecPlusieursSemaines() const {
  return std::popcount(OptionsVT().Domaine().Semaines()) > 1;
}

// Common start of the three rulers: sets the pen and the row height, then splits the width into a
// label of one tenth and 53 equal cells. A width of 1060 gives a label of 106 and cells of 954 /
// 53 = 18. There are 53 cells for 52 weeks because the leaning date cells end one cell further
// right. The caller must have saved the painter first and must advance the block itself.
TImprimableGrilleVT::TReglette TImprimableGrilleVT::DebuterReglette(TBlocImpression& bloc, QPainter& p, int32_t taille,
                                                                    int32_t lignes) const {
  p.setPen(Qt::black);
  bloc.FixerHauteurLigne(OptionsVT().HauteurLigneCommentaire(taille));
  TReglette r;
  r.ligne = bloc.RectLignes(0, lignes);
  const int32_t largeurLibelle = int32_t(std::lround(r.ligne.Largeur() / 10.0));
  r.libelle = r.ligne;
  r.libelle.Droite = r.ligne.Gauche + largeurLibelle;
  r.gauche = r.libelle.Droite;
  r.cellule = (r.ligne.Droite - r.gauche) / 53;
  return r;
}

// One row of 52 week cells. Weeks in the printed domain are filled, numbered and framed; the
// others stay blank inside a continuous band.
void TImprimableGrilleVT::ImprimerRegletteSemaines(TBlocImpression& bloc) {
  if (!AvecPlusieursSemaines()) return;
  auto& o = OptionsVT();
  QPainter& p = PeintreDuBloc(bloc);
  TEtatPeintreSauve garde(p);
  const auto [ligne, libelle, gauche, cellule] = DebuterReglette(bloc, p, 0, 1);
  Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(-1));
  const std::string texte = o.NumerotationCalendaire ? EcrImpCalendrierNoCalendaire.Texte()
                                                     : EcrImpCalendrierNoSemaine.Texte();
  TDessinImp::EcrireTexteLimite(p, libelle, ".", true, kAlignCentre, kAlignDroite,
                                ConvertisseurRequis().PointsVersPixels(4), QString::fromStdString(texte));
  TRectImp premiere{gauche, ligne.Haut, gauche + cellule, ligne.Bas};
  // All cells have the same size, so a font fitted once to a two-digit number in the first cell
  // serves the whole row.
  Police(p, o.PoliceCommentaire.Nom,
         std::min(o.PoliceCommentaire.TailleSouhaiteePixels(-1), TDessinImp::HauteurPoliceAjustee(p, premiere, "52")));
  const TDateTime debut = TTempsVT::PremiereDate();
  for (int32_t i = 1; i <= 52; ++i) {
    const TRectImp c{gauche + (i - 1) * cellule, ligne.Haut, gauche + i * cellule, ligne.Bas};
    if (o.Domaine().Contient(i)) {
      TDessinImp::RemplirRectangle(p, c, kJauneClair);
      TDessinImp::EcrireTexte(p, c, ".", true, kAlignCentre, kAlignCentre,
                              QString::fromStdString(TMethodesCalendrier::LibelleSemaine(i, o.NumerotationCalendaire,
                                                                                        debut)));
      Cotes(p, c, kBordCadre);
    } else {
      // An unprinted week gets only its top and bottom edges; weeks 1 and 52 also close the ends
      // of the band.
      Cotes(p, c, kBordHaut | kBordBas | (i == 1 ? kBordGauche : 0) | (i == 52 ? kBordDroit : 0));
    }
  }
  bloc.AvancerLignes(1, false);
}

// Month names over the school year, one row high. The scale starts one cell to the right so that
// it meets the upper edges of the leaning date cells, which ImprimerDatesSemaines draws just
// below.
void TImprimableGrilleVT::ImprimerMois(TBlocImpression& bloc) {
  if (!AvecPlusieursSemaines()) return;
  auto& o = OptionsVT();
  QPainter& p = PeintreDuBloc(bloc);
  TEtatPeintreSauve garde(p);
  const auto [ligne, libelle, gauche, cellule] = DebuterReglette(bloc, p, 0, 1);
  const TDateTime premiere = TTempsVT::PremiereDate(), derniere = TTempsVT::DerniereDate();
  Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(0), true);
  // 52 weeks make 364 days, so adding 363 reaches the last of them and gives the second year of
  // the label.
  const std::string annees = Annee(premiere) + " - " + Annee(premiere + 363);
  TDessinImp::EcrireTexteLimite(p, libelle, ".", true, kAlignCentre, kAlignGauche,
                                ConvertisseurRequis().PointsVersPixels(4), QString::fromStdString(annees));
  Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(-1));
  // The months' scale from the second cell: 52 cells over the school year.
  const int32_t echelle = gauche + cellule, largeur = 52 * cellule;
  // At least 1, as it divides in the conversion below.
  const int64_t jours = std::max<int64_t>(int64_t(derniere - premiere), 1);
  // Converts a date to a horizontal position, dates outside the year being brought back to its
  // ends. With 363 days and a scale 936 pixels wide, day 30 falls at 30 * 936 / 363 = 77 pixels.
  // The 64-bit product matters: 363 * 1000 times a width of 10000 would overflow 32 bits.
  auto bord = [&](TDateTime date) {
    const int64_t d = std::clamp<int64_t>(int64_t(date - premiere), 0, jours);
    // Integer steps in thousandths, as the scale's other edges.
    const int64_t x = (d * 1000 * largeur / jours) / 1000;
    return int32_t(std::clamp<int64_t>(echelle + x, echelle, echelle + largeur));
  };
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(premiere, annee, mois, jour);
  // Steps through calendar months from the one holding the first date and stops at the first month
  // that starts after the last date; 14 is only an upper bound, since a 52-week year can touch 13
  // months.
  for (int32_t k = 0; k < 14; ++k) {
    const TDateTime debutMois = EncoderDate(annee, mois, 1);
    if (debutMois > derniere) break;
    const int32_t nombreJours = JoursDansMois(annee, mois);
    const TDateTime finMois = debutMois + nombreJours - 1;
    // The right edge is the position of the next month's first day, so neighbouring months share
    // an edge without a gap. The first month starts at the year's first date rather than on its
    // 1st.
    const TRectImp r{bord(std::max(debutMois, premiere)), ligne.Haut, bord(finMois + 1), ligne.Bas};
    // A final month is named only if at most half of it lies beyond the year. For a 31-day month,
    // a year ending on the 20th leaves 11 days over and the name is printed; ending on the 10th
    // leaves 21, more than 15.5, and only the bottom edge is drawn.
    if (finMois - derniere <= nombreJours / 2.0 && !r.EstVide()) {
      QString nom = QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, true, true));
      // Too wide a name is replaced by the other form of the month's name, whose width is not
      // checked again.
      if (TDessinImp::LargeurTexte(p, nom) > r.Largeur())
        nom = QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, false, true));
      TDessinImp::EcrireTexte(p, r, ".", true, kAlignCentre, kAlignCentre, nom);
      const int32_t demi = r.Haut + r.Hauteur() / 2;
      TDessinImp::DessinerSegment(p, r.Gauche, demi, r.Gauche, r.Bas);
      TDessinImp::DessinerSegment(p, r.Droite, demi, r.Droite, r.Bas);
    }
    Cotes(p, r, kBordBas);
    if (++mois > 12) mois = 1, ++annee;
  }
  bloc.AvancerLignes(1, false);
}

// Two rows of leaning cells, each holding the first and last working day of its week, such as
// "04-08".
void TImprimableGrilleVT::ImprimerDatesSemaines(TBlocImpression& bloc) {
  if (!AvecPlusieursSemaines()) return;
  auto& o = OptionsVT();
  QPainter& p = PeintreDuBloc(bloc);
  TEtatPeintreSauve garde(p);
  const auto [ligne, libelle, gauche, cellule] = DebuterReglette(bloc, p, -1, 2);
  Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(-1));
  // The cells lean by one cell over the height of the line.
  const double angle = std::atan2(double(ligne.Hauteur()), double(std::max(cellule, 1))) * 180.0 / M_PI;
  TDessinImp::EcrireTexteOblique(p, libelle, 2, angle, QString::fromStdString(ImpressionSupConstDuAu.Texte()));
  const TRectImp premiere{gauche, ligne.Haut, gauche + cellule, ligne.Bas};
  // The size is fitted to one cell's width and half the ruler's height, and shared by all the
  // weeks.
  Police(p, o.PoliceCommentaire.Nom,
         std::min(o.PoliceCommentaire.TailleSouhaiteePixels(-1),
                  TDessinImp::HauteurPoliceAjustee(p, TRectImp{premiere.Gauche, premiere.Haut, premiere.Droite,
                                                              premiere.Haut + premiere.Hauteur() / 2},
                                                   "00-00")));
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const TDateTime debut = TTempsVT::PremiereDate();
  const int32_t h = ligne.Hauteur();
  for (int32_t i = 1; i <= 52; ++i) {
    const int32_t x = gauche + (i - 1) * cellule;
    // The upper edge is shifted right by one cell, so week 52 ends at 53 cells from the start,
    // exactly the width reserved by DebuterReglette.
    const QPolygon bande({QPoint(x, ligne.Bas), QPoint(x + cellule, ligne.Bas), QPoint(x + 2 * cellule, ligne.Haut),
                          QPoint(x + cellule, ligne.Haut)});
    if (o.Domaine().Contient(i)) {
      // The fill brush is confined to the polygon so that the text that follows does not inherit
      // it.
      p.save();
      p.setBrush(CouleurImp(kJauneClair));
      p.drawPolygon(bande);
      p.restore();
      const std::string texte = Jour2(TJourVT::DateJourSemaine(ouvres.PremierJour(), i, debut)) + "-" +
                                Jour2(TJourVT::DateJourSemaine(ouvres.DernierJour(), i, debut));
      TDessinImp::EcrireTexteOblique(p, TRectImp{x, ligne.Haut, x + 2 * cellule, ligne.Bas}, 2, angle,
                                     QString::fromStdString(texte));
    } else {
      // An unprinted week has only its bottom edge, plus the slanted side that closes the ruler at
      // week 1 or 52.
      TDessinImp::DessinerSegment(p, x, ligne.Bas, x + cellule, ligne.Bas);
      if (i == 1) TDessinImp::DessinerSegment(p, x, ligne.Bas, x + cellule, ligne.Haut);
      if (i == 52) TDessinImp::DessinerSegment(p, x + cellule, ligne.Bas, x + 2 * cellule, ligne.Haut);
    }
  }
  (void)h;
  bloc.AvancerLignes(2, false);
}

// Tries the title at levels 0, 1 and 2 and keeps the first one strictly narrower than the width;
// level 2 is accepted whatever its width. The chosen text comes back in texte. The painter must
// already hold the title's font, since the widths are measured with it.
int32_t TImprimableGrilleVT::NiveauTitre(QPainter& p, int32_t largeur, std::string& texte) {
  for (int32_t niveau = 0; niveau <= 2; ++niveau) {
    texte = Sources().TitreGrille(OptionsVT(), niveau);
    if (niveau == 2 || TDessinImp::LargeurTexte(p, QString::fromStdString(texte)) < largeur) return niveau;
  }
  return 2;
}

// Prints the title row, then the requested rulers, then the margin below the title, which is added
// with or without rulers.
void TImprimableGrilleVT::ImprimerTitreGrille(TBlocImpression& bloc) {
  auto& o = OptionsVT();
  QPainter& p = PeintreDuBloc(bloc);
  {
    TEtatPeintreSauve garde(p);
    const auto& titre = o.RenduTitre;
    bloc.FixerHauteurLigne(titre.Police.TailleSouhaiteePixels() + o.MargesCellule.EnPixels(1) +
                           o.MargesCellule.EnPixels(3));
    Police(p, titre.Police.Nom, titre.Police.TailleSouhaiteePixels(), titre.Gras);
    p.setPen(Qt::black);
    const TRectImp ligne = bloc.RectLignes(0, 1);
    std::string texte;
    NiveauTitre(p, ligne.Largeur(), texte);
    const int32_t horizontal = titre.Alignement == 0 ? kAlignGauche : titre.Alignement == 1 ? kAlignDroite : kAlignCentre;
    // A level 2 title may still be wider than the row, hence the writing call that takes a minimum
    // size.
    TDessinImp::EcrireTexteLimite(p, ligne, ".", true, kAlignCentre, horizontal, titre.Police.TailleMinPixels(),
                                  QString::fromStdString(texte));
    bloc.AvancerLignes(1, false);
  }
  const TOptionsTitre& t = o.Titre;
  if (t.ReglettePossible() && (t.AvecDateSurReglette || t.AvecSemaineSurReglette)) {
    bloc.HauteurUtilisee += o.RenduTitre.MargeSousTitre.EnPixels(1);
    if (t.AvecDateSurReglette) {
      // The months must come directly before the dates: their scale is aligned with the top of the
      // leaning cells.
      ImprimerMois(bloc);
      ImprimerDatesSemaines(bloc);
    }
    if (t.AvecSemaineSurReglette) ImprimerRegletteSemaines(bloc);
  }
  bloc.HauteurUtilisee += o.RenduTitre.MargeTitre.EnPixels(1);
}

// ---- The timetable --------------------------------------------------------------------------

TImprimableEmploi::TImprimableEmploi(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableGrilleVT(rapport, std::move(source), std::make_unique<TOptionsImprimableEmploi>()) {}

// Fills the name from the resource shown on the page and returns true when that page starts a new
// resource. If pages 1 and 2 show one resource and page 3 another, the answers are true, false,
// true. Page numbers are held at 0 or more because a negative one would wrap in the unsigned
// conversion.
bool TImprimableEmploi::NomDocument(int32_t page, std::string& nom) {
  const TRessourcesGrilles& s = SourceEmploi();
  const uint32_t r = s.RessourceDeLaPage(uint32_t(std::max(page, 0)));
  if (s.Genre == kGenreImpEleve)
    TCleUnique::CleEtudiant(r, " ", nom);
  else
    TCleUnique::CleRessource(r, " ", nom);
  return page == 1 || r != s.RessourceDeLaPage(uint32_t(std::max(page - 1, 0)));
}

void TImprimableEmploi::AdapterPolices() {
  // The base call must come first: it computes the hours' sizes copied just below.
  TImprimableGrilleVT::AdapterPolices();
  auto& o = OptionsEmploi();
  o.PoliceTranches.TailleSouhaitee = o.PoliceHoraires.TailleSouhaitee;
  o.PoliceTranches.TailleMin = o.PoliceHoraires.TailleMin;
}

// Day of a column or row of hours. When weeks are in rows, it is derived from the place itself:
// with 48 places a day, place 100 belongs to day 2, counted from 0. The divisor is at least 1 in
// case there are no places. Other grids ask the coordinates.
uint32_t TImprimableEmploi::JourHoraire(const TCoordsUtilesGrille& c, int32_t tranche, int32_t i) const {
  if (OptionsEmploi().GrilleAImprimer == kGrilleSemainesEnLignes)
    return c.Horaire(i) / std::max<uint32_t>(PlacesParJour(), 1);
  return c.Jour(tranche, i);
}

// Writes a slanted grey text behind each run of consecutive hours of the same day, slice by slice.
// With days 0, 0, 0, 1, 1 the runs are 0 to 2 and 3 to 4, both ends included, so they cover three
// and two cells.
void TImprimableEmploi::DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  QPainter& p = PeintreDuBloc(bloc);
  TEtatPeintreSauve garde(p);
  const int32_t nh = c.NombreHoraires();
  for (int32_t k = 0; k < c.NombreTranches(); ++k) {
    const int32_t tranche = c.Tranches[size_t(k)];
    ParSuitesHoraires(
        nh, [&](int32_t i) { return JourHoraire(c, tranche, i + 1) == JourHoraire(c, tranche, i); },
        [&](int32_t debut, int32_t i) {
          const std::string texte = SourceEmploi().TexteFond(tranche, JourHoraire(c, tranche, debut), OptionsEmploi());
          if (!texte.empty()) {
            const TRectImp r = horairesEnLignes ? bloc.RectCellules(debut, k + 1, 1, i - debut + 1)
                                                : bloc.RectCellules(k, debut + 1, i - debut + 1, 1);
            const QString t = QString::fromStdString(texte);
            Police(p, "", 200, true);
            p.setPen(CouleurImp(0xC0C0C0));
            // The size is fitted with the bold font already selected; its absolute value is taken
            // because a font height may come back negative.
            Police(p, "", std::abs(TDessinImp::HauteurPoliceInclinee(p, r, 45, t)), true);
            TDessinImp::EcrireTexteIncline(p, r, 45, t);
            // Repeated in bands along a long run of horaires.
            const int32_t a = TDessinImp::LargeurTexte(p, t) * 5 / 4;
            const int32_t longueur = horairesEnLignes ? r.Hauteur() : r.Largeur();
            if (a > 0 && longueur > a) {
              for (int32_t d = 0; d + a <= longueur; d += a) {
                TRectImp b = r;
                if (horairesEnLignes) {
                  // When the hours run down the page the bands are laid from the bottom up.
                  b.Bas = r.Bas - d;
                  b.Haut = b.Bas - a;
                } else {
                  b.Gauche = r.Gauche + d;
                  b.Droite = b.Gauche + a;
                }
                TDessinImp::EcrireTexteIncline(p, b, 45, t);
              }
            }
          }
        });
  }
}

// ---- The table under a grid -----------------------------------------------------------------

int32_t TImprimableEmploi::HauteurRecapitulatifCCCA() const {
  const auto& o = OptionsEmploi();
  if (!o.AvecRecapitulatifCCCA()) return 0;
  const int32_t L = o.HauteurLigneCommentaire(0), S = o.EspaceCommentaire.EnPixels(1);
  int32_t h = S + (o.CumulDebutAnneePourProf ? 3 : 2) * L;
  const bool semainesSurReglette = o.Titre.ReglettePossible() && o.Titre.AvecSemaineSurReglette;
  if (std::popcount(o.Domaine().Semaines()) > 1 && !semainesSurReglette) h += L + S;
  return h;
}

// Used for cutting, measuring and drawing the lines under the grid; a different font in one of
// them would make the reserved height wrong.
void TImprimableEmploi::PoliceComplement(QPainter& p) const {
  const auto& o = OptionsEmploi();
  Police(p, o.Police.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(0));
}

// Builds the lines under the grid, cut at commas to fit the width: the composition for a group,
// the calendar periods for a class or a student. The list is empty when the matching option is off
// or the kind has no such lines. Measuring and printing both call it, so the same width gives the
// same lines.
QStringList TImprimableEmploi::LignesComplement(QPainter& p, int32_t largeur) {
  const auto& o = OptionsEmploi();
  QStringList lignes;
  TRessourcesGrilles& s = SourceEmploi();
  TEtatPeintreSauve garde(p);
  PoliceComplement(p);
  if (s.Genre == kGenreImpGroupe) {
    if (!o.CompositionRegroupements) return lignes;
    const std::string texte = s.TexteComposition();
    if (!texte.empty()) TDessinImp::DecouperParagraphe(p, QString::fromStdString(texte), lignes, ",", largeur);
  } else if (s.Genre == kGenreImpClasse || s.Genre == kGenreImpEleve) {
    if (!o.PeriodesCalendrierEnBasPage) return lignes;
    for (const std::string& l : s.PeriodesCalendrier()) {
      QStringList morceaux;
      TDessinImp::DecouperParagraphe(p, QString::fromStdString(l), morceaux, ",", largeur);
      lignes += morceaux;
    }
  }
  return lignes;
}

// Gives the height and the number of columns to reserve under the grid: nine columns for a
// teacher's table, one for plain lines, and zero for both with other kinds.
void TImprimableEmploi::DimensionnerComplement(TBlocImpression& bloc, int32_t& hauteur, int32_t& nombre) {
  hauteur = 0;
  nombre = 0;
  switch (SourceEmploi().Genre) {
    case kGenreImpProfesseur:
      hauteur = HauteurRecapitulatifCCCA();
      nombre = 9;
      break;
    case kGenreImpGroupe:
    case kGenreImpClasse:
    case kGenreImpEleve: {
      QPainter& p = PeintreDuBloc(bloc);
      const QStringList lignes = LignesComplement(p, bloc.Largeur());
      // LignesComplement has put the painter's font back, so the font must be selected again
      // before its height is read.
      TEtatPeintreSauve garde(p);
      PoliceComplement(p);
      const auto& o = OptionsEmploi();
      hauteur = int32_t(lignes.size()) *
                (HauteurPeintre(p) + o.MargesCellule.EnPixels(1) + o.MargesCellule.EnPixels(3));
      nombre = 1;
      break;
    }
    default: break;
  }
}

void TImprimableEmploi::ImprimerComplement(TBlocImpression& bloc) {
  switch (SourceEmploi().Genre) {
    case kGenreImpProfesseur: {
      TPositionXi position(XiRessource);
      // The table takes its teacher from the current record of XiRessource, so the read must
      // succeed first; otherwise nothing is printed.
      if (SourceEmploi().LireRessourceCourante()) ImprimerRecapitulatifCCCA(bloc);
      break;
    }
    case kGenreImpGroupe:
    case kGenreImpClasse:
    case kGenreImpEleve: ImprimerLignes(bloc); break;
    default: break;
  }
}

void TImprimableEmploi::ImprimerLignes(TBlocImpression& bloc) {
  QPainter& p = PeintreDuBloc(bloc);
  const QStringList lignes = LignesComplement(p, bloc.Largeur());
  if (lignes.isEmpty()) return;
  TEtatPeintreSauve garde(p);
  PoliceComplement(p);
  p.setPen(Qt::black);
  const auto& o = OptionsEmploi();
  // Same row height as in DimensionnerComplement, so the lines fill exactly the space reserved.
  bloc.FixerHauteurLigne(HauteurPeintre(p) + o.MargesCellule.EnPixels(1) + o.MargesCellule.EnPixels(3));
  for (int32_t i = 0; i < int32_t(lignes.size()); ++i) {
    const TRectImp r = bloc.RectLignes(i, 1);
    // With this option each line's rectangle is outlined in red; the pen is then restored so the
    // text stays black.
    if (Rapport().Options().TraceCadre) {
      p.save();
      p.setPen(Qt::red);
      p.drawRect(VersQRect(r));
      p.restore();
    }
    TDessinImp::EcrireTexte(p, r, ".", true, kAlignCentre, kAlignGauche, lignes[i]);
  }
}

// Draws an optional strip of week numbers, then a table of nine columns: a row label and eight
// values. Its rows and spaces follow the sum made in HauteurRecapitulatifCCCA.
void TImprimableEmploi::ImprimerRecapitulatifCCCA(TBlocImpression& bloc) {
  const auto& o = OptionsEmploi();
  if (!o.AvecRecapitulatifCCCA()) return;
  QPainter& p = PeintreDuBloc(bloc);
  TEtatPeintreSauve garde(p);
  p.setPen(Qt::black);
  const uint64_t W = o.Domaine().Semaines();
  const int32_t L = o.HauteurLigneCommentaire(0), S = o.EspaceCommentaire.EnPixels(1);
  const TDateTime debut = TTempsVT::PremiereDate();
  const bool semainesSurReglette = o.Titre.ReglettePossible() && o.Titre.AvecSemaineSurReglette;
  if (std::popcount(W) > 1 && !semainesSurReglette) {
    bloc.HauteurUtilisee += S;
    bloc.FixerHauteurLigne(L);
    Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(-1));
    TDessinImp::EcrireTexte(p, bloc.RectCellule(0, 1), ".", true, kAlignCentre, kAlignCentre,
                            QString::fromStdString(SupPrUtlSEMAINE.Texte()));
    // The strip takes the columns after its label and divides them into 52 equal cells,
    // independent of the table's column edges below.
    const TRectImp plage = bloc.RectPlage(0, 2, 9, 0);
    const int32_t cellule = plage.Largeur() / 52;
    for (int32_t i = 1; i <= 52; ++i) {
      const TRectImp c{plage.Gauche + (i - 1) * cellule, plage.Haut, plage.Gauche + i * cellule, plage.Bas};
      Cotes(p, c, kBordCadre);
      // Bit i of the mask stands for week i, bit 0 being unused here. Weeks outside the domain
      // keep an empty frame.
      if ((W >> i) & 1)
        TDessinImp::EcrireTexte(p, c, ".", true, kAlignCentre, kAlignCentre, QString::number(i));
    }
    bloc.AvancerLignes(1, false);
  }
  bloc.HauteurUtilisee += S;
  bloc.FixerHauteurLigne(L);
  Police(p, o.PoliceCommentaire.Nom, o.PoliceCommentaire.TailleSouhaiteePixels(0));
  const uint32_t professeur = XiRessource ? XiArticleCourant(XiRessource) : 0;
  // Asks the installed service for the teacher's figures over a set of weeks. Without a service
  // the values are blank. The resize guarantees exactly eight, which the drawing loop needs to
  // index nine cells in every row.
  auto textes = [&](uint64_t semaines) {
    std::vector<std::string> t;
    if (PortSuiviCFAImpression().Textes) t = PortSuiviCFAImpression().Textes(professeur, semaines);
    t.resize(8);
    return t;
  };
  const std::string entetes[8] = {ImpressionSupConstApport.Texte(),
                                  SupConstT12.Texte(),
                                  ImpressionSupConstT2Conventionnel.Texte(),
                                  ImpressionSupConstT2Programme.Texte(),
                                  ImpressionSupConstT2Realise.Texte(),
                                  SupConstT32.Texte(),
                                  SupConstA12.Texte(),
                                  SupConstA22.Texte()};
  std::vector<std::vector<std::string>> lignes;
  lignes.push_back({""});
  lignes.back().insert(lignes.back().end(), std::begin(entetes), std::end(entetes));
  // A single week is named by its number, the position of the only bit set: a mask with just bit 5
  // gives week 5. Several weeks, or none, get the general period label.
  const std::string titre = std::popcount(W) == 1
                                ? SupConstSemaine.Texte() + " " +
                                      TMethodesCalendrier::LibelleSemaine(std::countr_zero(W),
                                                                          o.NumerotationCalendaire, debut)
                                : SupConstPeriode7.Texte();
  lignes.push_back({titre});
  for (auto& t : textes(W)) lignes.back().push_back(t);
  // The running total goes from week 1 to the last printed week. For weeks 10 to 14, countl_zero
  // is 49 and 63 - 49 = 14, so it covers 1 to 14. An empty mask has no highest bit and would give
  // -1, hence the test on W.
  if (o.CumulDebutAnneePourProf && W) {
    const int derniere = 63 - std::countl_zero(W);
    const uint64_t cumul = TypeDomaineHebdomadaire::Plage(1, derniere).Semaines();
    lignes.push_back({SupConstCUMUL.Texte()});
    for (auto& t : textes(cumul)) lignes.back().push_back(t);
  }
  for (int32_t r = 0; r < int32_t(lignes.size()); ++r)
    for (int32_t c = 1; c <= 9; ++c) {
      const TRectImp cellule = bloc.RectCellule(r, c);
      // The row labels in the first column have no frame.
      if (c != 1) Cotes(p, cellule, kBordCadre);
      TDessinImp::EcrireTexte(p, cellule, ".", true, kAlignCentre, kAlignCentre,
                              QString::fromStdString(lignes[size_t(r)][size_t(c - 1)]));
    }
}

}  // namespace vt
