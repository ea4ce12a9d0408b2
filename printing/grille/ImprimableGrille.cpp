/*
 * Prints timetable grids block by block, with their courses, time labels, foot line and footnotes.
 * DimensionnerBloc chooses the layout and, when footnotes go by block, records each block so that
 * footnote pages can repeat it; ImprimerBloc then draws the source's current grid. Footnotes are
 * created while course text is formatted and wait in renvois_, keyed by grid, until they are
 * printed under the grid, printed by ImprimerRenvois or exported as HTML. Debuter resets this
 * shared state and has to run before the first block is sized.
 */
#include "printing/grille/ImprimableGrille.h"

#include <algorithm>
#include <cmath>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/UtilitairesImpression.h"
#include "printing/grille/RenvoisImp.h"
#include "printing/grille/TexteBlocQt.h"
#include "printing/rules/Unites.h"

namespace vt {

TImprimableGrille::TImprimableGrille(TRapport& rapport, std::unique_ptr<TSourcesGrilles> sources,
                                     std::unique_ptr<TOptionsImprimableGrille> options)
    : TImprimable(rapport), sources_(std::move(sources)), mesure_(std::make_unique<TTexteBlocQt>()) {
  FixerOptions(options ? std::move(options) : std::make_unique<TOptionsImprimableGrille>());
}

TImprimableGrille::~TImprimableGrille() {
  try {
    // An exception leaving a destructor would end the program, so a failure to empty the sources
    // is swallowed here.
    sources_->Vider();
  } catch (...) {
  }
}

TOptionsImprimableGrille& TImprimableGrille::OptionsGrille() const {
  // The cast is unchecked and relies on the options being of the grid type, as those set by the
  // constructor are, even when it receives a null pointer.
  return static_cast<TOptionsImprimableGrille&>(Options());
}

void TImprimableGrille::Debuter() {
  TImprimable::Debuter();
  const int32_t n = sources_->Initialiser(OptionsGrille());
  grillesParPage_ =
      Rapport().Options().ExemplairesParFeuille > 1 ? 1 : std::max(OptionsGrille().NbGrillesMaxParPage, 1);
  renvois_.Vider();
  // A negative count is brought to 0 first, as the unsigned conversion would turn -1 into
  // 4294967295 steps.
  Rapport().DebuterProgression(uint32_t(std::max(n, 0)));
  avertissementRenvois_ = false;
  rectsJours_.clear();
  blocsPage_.clear();
  indiceBloc_ = 0;
}

void TImprimableGrille::Vider() {
  sources_->Vider();
  renvois_.Vider();
}

void TImprimableGrille::ChargerOptions(const TProprietes& p) {
  TypeValeurProp v;
  if (p.Existe("OptionsGrille")) {
    p.LireValeur("OptionsGrille", v);
    // A value of another type throws before anything is loaded, while a missing entry leaves the
    // grid options as they are and only the base part is read.
    if (v.genre != tvProprietes) throw EExceptionProprieteTypeMismatch("OptionsGrille");
    Options().Charger(*v.proprietes);
  }
  TImprimable::ChargerOptions(p);
}

int32_t TImprimableGrille::MargeEtiquette() {
  // 0.03 cm is about 3.5 pixels at 300 dpi; the floor of 1 keeps a margin on coarse devices.
  return std::max(ConvertisseurRequis().CentimetresVersPixelsX(0.03L), 1);
}

int32_t TImprimableGrille::HauteurLignesCommentaire(int32_t n) const {
  const int32_t h = n * Options().HauteurLigneCommentaire();
  // The gap is counted once per group of lines, and not at all for no lines: 3 lines of 40 with a
  // gap of 10 take 130. ImprimerBloc adds and later subtracts these heights, so both sides must
  // use this same function.
  return h > 0 ? h + Options().EspaceCommentaire.EnPixels(1) : h;
}

// ---- blocks

int32_t TImprimableGrille::CompterGrillesPage() {
  auto& o = OptionsGrille();
  if (sources_->EstTermine()) return 0;
  // The count walks the real source forward, so its position is noted here and put back before
  // returning; otherwise the grids counted would be skipped when printing.
  const uint32_t depart = sources_->GrilleCourante();
  int32_t n = 0;
  bool premier = true;
  while (!sources_->EstTermine() && n < o.NbGrillesMaxParPage) {
    // The first grid is exempt from the group test. It often opens a group itself, and stopping on
    // it would give a page of 0 grids.
    if (!premier && o.AutoriserSautPageAnticipe && sources_->EstDebutGroupe()) break;
    // Empty grids are passed over without using up a place, so a page of 4 may walk over more than
    // 4 grids.
    if (!o.IgnorerGrillesVides || !GrilleSansCours(*sources_, o)) ++n;
    premier = false;
    sources_->Suivante();
  }
  sources_->Positionner(depart);
  return n;
}

void TImprimableGrille::DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) {
  auto& o = OptionsGrille();
  // This index links a block to its record in blocsPage_, for grid pages and footnote pages alike,
  // so it has to move on before either branch uses it.
  indiceBloc_ = debutPage ? 0 : indiceBloc_ + 1;
  if (avecRenvois) {
    if (o.EstRenvoisParBloc && indiceBloc_ < grillesParPage_ && size_t(indiceBloc_) < blocsPage_.size()) {
      // Footnote pages repeat the layout of the grid pages.
      drapeaux = blocsPage_[size_t(indiceBloc_)].drapeaux;
      taille = tailleBlocPage_;
    } else {
      TImprimable::DimensionnerBloc(debutPage, avecRenvois, taille, drapeaux);
    }
    return;
  }
  if (Rapport().Options().ExemplairesParFeuille > 1)
    grillesParPage_ = 1;
  else if (!o.OptimiserNbGrillesParPage)
    grillesParPage_ = std::max(o.NbGrillesMaxParPage, 1);
  else if (debutPage)
    grillesParPage_ = CompterGrillesPage();
  // CompterGrillesPage returns 0 when the source is finished or only ignored empty grids are left,
  // and the block is then skipped. The layout below still needs at least 1.
  drapeaux = grillesParPage_ != 0 ? kBlocHauteurEntiere : kBlocSauter;
  if (!debutPage && !o.AutoriserRepetitionGrilles && o.AutoriserSautPageAnticipe && !sources_->EstTermine() &&
      sources_->EstDebutGroupe())
    drapeaux |= kBlocNouvellePage;
  const auto [colonnes, lignes] = TRepartiteurBloc::Repartir(std::max(grillesParPage_, 1),
                                                             Rapport().Options().Orientation == 1);
  taille = Rapport().TailleBloc(colonnes, lignes, &o.Gouttieres);
  if (o.EstRenvoisParBloc) {
    // Records last for one page: the first block of a grid page clears them, and the footnote
    // blocks that follow read the flags and grid numbers by index.
    if (debutPage) blocsPage_.clear();
    tailleBlocPage_ = taille;
    blocsPage_.push_back({drapeaux, sources_->EstTermine() ? 0 : sources_->GrilleCourante()});
  }
}

bool TImprimableGrille::ImprimerBloc(TBlocImpression& bloc, bool) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  bool imprime = false;
  std::unique_ptr<TCoursDansGrille> cours;
  // Undoes the record made by DimensionnerBloc when nothing was printed, for an ignored empty grid
  // or an exception. With index 2 it drops the last record and returns to 1, so the next block
  // takes 2 again and the footnote pages get no hole.
  auto liberer = [&] {
    if (!imprime && o.EstRenvoisParBloc && !blocsPage_.empty()) {
      blocsPage_.pop_back();
      --indiceBloc_;
    }
  };
  try {
    if (Rapport().Options().TraceCadre) TTraceDebug::TracerRect(p, bloc.Rect(), Qt::magenta);
    cours = sources_->CreerCoursDansGrille(o);
    cours->Remplir(o, false);
    if (!(o.IgnorerGrillesVides && cours->EstVide())) {
      cours->Calculer(o);
      TCoordsUtilesGrille& c = cours->Coordonnees();
      int32_t colonnesPied = 1;
      const int32_t lignesPied = NombreLignesPied(bloc, *cours, colonnesPied);
      int32_t maxRenvois = 0;
      if (o.GestionRenvois == 1) maxRenvois = o.NbGrillesMaxParPage == 1 ? 3 : o.NbGrillesMaxParPage == 2 ? 2 : 0;
      // Foot lines and footnotes share the same allowance: one grid per page allows 3 lines, so a
      // foot of 1 line leaves 2 for footnotes.
      if (maxRenvois > 0) maxRenvois = std::max(maxRenvois - lignesPied, 0);
      const uint32_t grille = sources_->GrilleCourante();
      Issue issue = Issue::Aucune;
      int32_t essai = 0;
      // The first pass reserves no footnote lines and only finds out whether the grid has
      // footnotes. Each later pass reserves as many lines as its number. With maxRenvois = 2 the
      // passes reserve 0, 1 and 2 lines; if 2 are still too few, maxRenvois becomes 0 and a last
      // pass draws the grid without them, leaving the group pending for ImprimerRenvois.
      do {
        // A retry draws the whole grid again over the previous attempt.
        bloc.Reinitialiser();
        TDessinImp::RemplirRectangleElargi(p, bloc.Rect(), 10, 0xFFFFFF);
        AppliquerPolice(bloc);
        ImprimerTitreGrille(bloc);
        int32_t reserve = 0, colonnesComplement = 0;
        if (lignesPied > 0) reserve += HauteurLignesCommentaire(lignesPied);
        if (maxRenvois > 0) reserve += HauteurLignesCommentaire(essai);
        if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
          int32_t h = 0, n = 0;
          DimensionnerComplement(bloc, h, n);
          if (h > 0) reserve += h, colonnesComplement = n;
        }
        bloc.HauteurReservee = reserve;
        DessinerGrille(bloc, c);
        const bool enLignes = o.RenduGrille.HorairesEnLignes;
        cours->AvantPremier();
        TypeGeometrieCours g;
        while (cours->Suivant()) {
          cours->Geometrie(g);
          // A course without a valid position or with no duration has no cells to cover.
          if (g.IndiceTranche < 0 || g.IndiceHoraire < 0 || g.Duree == 0) continue;
          TRectImp r;
          if (enLignes) {
            r = bloc.RectCellules(g.IndiceHoraire, g.IndiceTranche + 1, 1, int32_t(g.Duree));
            const int32_t w = r.Largeur(), droite = r.Droite;
            r.Gauche += ArrondiImp(w * g.Decalage);
            // Decalage and Largeur are fractions of the cell: with w = 90, an offset and a width
            // of 1/3 give a course from 30 to 60. When they add up to 1, the cell's own right edge
            // is kept, because two separate roundings could miss it by a pixel.
            if (std::abs(g.Decalage + g.Largeur - 1) > 1e-9) r.Droite = r.Gauche + ArrondiImp(w * g.Largeur);
            r.Droite = std::min(r.Droite, droite);
          } else {
            r = bloc.RectCellules(g.IndiceTranche, g.IndiceHoraire + 1, int32_t(g.Duree), 1);
            const int32_t h = r.Hauteur(), bas = r.Bas;
            r.Haut += ArrondiImp(h * g.Decalage);
            // Same rule as above along the height, since parallel courses are stacked when time
            // runs across.
            if (std::abs(g.Decalage + g.Largeur - 1) > 1e-9) r.Bas = r.Haut + ArrondiImp(h * g.Largeur);
            r.Bas = std::min(r.Bas, bas);
          }
          QPen pen = p.pen();
          pen.setWidth(1);
          p.setPen(pen);
          DessinerCours(*cours, p, r);
        }
        DessinerJours(bloc, c);
        if (lignesPied > 0) {
          bloc.PasserZoneReservee();
          colonnes_.LargeurPremiere = colonnes_.LargeurDerniere = 0;
          bloc.FixerColonnes(&colonnes_);
          colonnes_.FixerNombre(colonnesPied, colonnesPied);
          ImprimerPied(bloc, *cours);
          // The foot gives back its share of the reserve, as the footnotes do once they fit. What
          // is left decides below whether the complement is printed.
          bloc.HauteurReservee -= HauteurLignesCommentaire(lignesPied);
        }
        TRenvoisCoursGrille* groupe = renvois_.RenvoisGrille(grille);
        if (!groupe || maxRenvois == 0) {
          issue = Issue::Aucune;
        } else if (essai == 0) {
          issue = Issue::Reessayer;
        } else if (ImprimerRenvoisSousGrille(bloc, essai)) {
          issue = Issue::Fait;
        } else {
          issue = Issue::Reessayer;
          // The largest allowance has failed, so the next pass stops reserving lines and ends the
          // loop.
          if (essai == maxRenvois) maxRenvois = 0;
        }
        // Before a retry the group must go, because drawing the courses again numbers their
        // footnotes afresh. After a success it must go too, or ImprimerRenvois would print it a
        // second time.
        if (issue != Issue::Aucune) renvois_.Retirer(grille);
        if (issue != Issue::Reessayer && bloc.HauteurReservee > 0) {
          bloc.PasserZoneReservee();
          colonnes_.LargeurPremiere = colonnes_.LargeurDerniere = 0;
          bloc.FixerColonnes(&colonnes_);
          colonnes_.FixerNombre(std::max(colonnesComplement, 1), std::max(colonnesComplement, 1));
          ImprimerComplement(bloc);
        }
        ++essai;
      } while (issue == Issue::Reessayer);
      // Pending groups are numbered from 1 under their own title.
      if (issue == Issue::Aucune) renvois_.RemettreAUn();
      sources_->NoterPage(Rapport().NombrePages());
      imprime = true;
    }
    Rapport().AvancerProgression(1);
  } catch (...) {
    liberer();
    throw;
  }
  liberer();
  return imprime;
}

// Sets the footnotes one after another on the given number of lines and returns false as soon as
// they need more. Those already drawn then stay on the page until the next pass of ImprimerBloc
// paints over them.
bool TImprimableGrille::ImprimerRenvoisSousGrille(TBlocImpression& bloc, int32_t lignes) {
  if (lignes == 0) return false;
  TRenvoisCoursGrille* g = renvois_.RenvoisGrille(sources_->GrilleCourante());
  if (!g) return true;
  auto& o = Options();
  bloc.PasserZoneReservee();
  colonnes_.LargeurPremiere = colonnes_.LargeurDerniere = 0;
  bloc.FixerColonnes(&colonnes_);
  colonnes_.FixerNombre(1, 1);
  bloc.HauteurUtilisee += std::max(o.EspaceCommentaire.EnPixels(1), 1);
  bloc.FixerHauteurLigne(o.HauteurLigneCommentaire());
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t largeur = bloc.Largeur();
  const int32_t espace = [&] {
    p.save();
    PoliceRenvois(p, o.PoliceCommentaire);
    const int32_t w = TDessinImp::LargeurTexte(p, " ");
    p.restore();
    return w;
  }();
  int32_t ligne = 0, x = 0;
  for (uint32_t n : g->Numeros()) {
    const int32_t e = LargeurRenvoi(*g, n, p, o.PoliceCommentaire);
    // With a width of 500, a note of 180 at x = 300 fits, and one of 50 at x = 490 wraps. The test
    // on x keeps a note wider than the whole line at its start instead of wrapping it forever.
    if (x + e >= largeur && x > 0) {
      ++ligne;
      x = 0;
      if (ligne >= lignes) return false;
    }
    TRectImp r = bloc.RectCellule(ligne, 1);
    r.Gauche += x;
    DessinerRenvoiSurLigne(*g, n, p, o.PoliceCommentaire, r);
    x += e + espace;
  }
  bloc.HauteurReservee -= HauteurLignesCommentaire(lignes);
  return true;
}

// Prints pending groups: as many as fit when tous is set, otherwise only the one whose grid was
// recorded for this block. A group too long for the block keeps its place in NumeroReprise and
// goes on in a later one.
void TImprimableGrille::ImprimerRenvois(TBlocImpression& bloc, bool tous) {
  auto& o = Options();
  QPainter& p = PeintreDuBloc(bloc);
  p.save();
  try {
    PoliceRenvois(p, o.Police);
    colonnes_.LargeurPremiere = TDessinImp::LargeurTexte(p, QString::fromStdString(renvois_.GabaritNumeros()));
    colonnes_.LargeurDerniere = 0;
    bloc.FixerColonnes(&colonnes_);
    colonnes_.FixerNombre(1, 1);
    AjusterHauteurLigne(bloc, 1);
    const int32_t disponibles = bloc.NombreLignesRestantes();
    int32_t ligne = 0;
    bool premier = true;
    while (true) {
      if (!premier && !tous) break;
      premier = false;
      if (renvois_.EstVide()) break;
      if (ligne > 0) ++ligne;
      uint32_t grille = 0;
      if (tous) {
        grille = renvois_.PremiereGrilleEnAttente();
      } else {
        if (size_t(indiceBloc_) >= blocsPage_.size()) break;
        grille = blocsPage_[size_t(indiceBloc_)].grille;
      }
      TRenvoisCoursGrille* g = renvois_.RenvoisGrille(grille);
      if (!g) break;
      const bool suite = g->NumeroReprise > 1;
      const std::vector<uint32_t> numeros = g->Numeros();
      const int32_t t = LignesTitreRenvois(*g, bloc, suite);
      auto indice = std::find(numeros.begin(), numeros.end(), g->NumeroReprise);
      // If the number to resume from is not in the list, the group starts again from its first
      // note.
      if (indice == numeros.end()) indice = numeros.begin();
      // The title stands over t + 1 lines.
      const int32_t n = indice == numeros.end() ? 0 : NombreLignesRenvoi(*g, *indice, bloc, o.Police, t + ligne + 1);
      // A title is not begun unless its first note fits with it. With 20 lines, 15 used, a title
      // of 1 and a note of 5, the need is 22, so the group waits for an empty block, where 7 are
      // enough. A note of 25 fits in no block and leads to the question below.
      if (t + ligne + n + 1 > disponibles) {
        if (t + n + 1 <= disponibles) break;  // an empty block will hold it
        if (!avertissementRenvois_) {
          const std::string texte = ImpressionMecanismeMessageAvertRenvoiTronque.Texte() + "\n" +
                                    ImpressionMecanismeMessageAvertInterruption.Texte();
          const int32_t r = AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, kBoutonsOuiNon,
                                                    GB_Confirmation);
          // Set before the answer is examined, so the question is asked once per run; Debuter
          // clears it.
          avertissementRenvois_ = true;
          if (r == BD_ReponseOui) throw EExceptionImpressionInterruption("Interruption renvois illisibles");
        }
        // Not even the title fits in a full block, so the group is dropped; left pending, it would
        // come back unprinted each time.
        if (disponibles < t) {
          renvois_.Retirer(grille);
          break;
        }
      }
      TitreRenvois(*g, bloc, ligne, suite, false);
      ++ligne;
      bool ecrit = false, interrompu = false;
      for (auto it = indice; it != numeros.end(); ++it) {
        const int32_t m = NombreLignesRenvoi(*g, *it, bloc, o.Police, ligne);
        // At least one note is written per block, even one that is too tall. Without that, the
        // same note would be put off again and again.
        if (ecrit && ligne + m >= disponibles) {
          g->NumeroReprise = *it;
          interrompu = true;
          break;
        }
        DessinerRenvoi(*g, *it, bloc, o.Police, ligne, false);
        ++ligne;
        ecrit = true;
      }
      // An interrupted group stays in renvois_ so that the next call can resume it; only a
      // finished one is removed.
      if (interrompu) break;
      renvois_.Retirer(grille);
    }
  } catch (...) {
    p.restore();
    throw;
  }
  p.restore();
}

// ---- courses

uint32_t TImprimableGrille::NumeroRenvoi(const TypeInfosCours& infos) {
  const uint32_t grille = sources_->GrilleCourante();
  TRenvoisCoursGrille* g = renvois_.RenvoisGrille(grille);
  // The group is created with its first footnote, so a grid without footnotes has none.
  // ImprimerBloc relies on that null result to see that no retry is needed.
  if (!g) g = &renvois_.CreerRenvoisGrille(grille, sources_->TitreGrille(OptionsGrille(), 0));
  return g->NumeroRenvoi(infos);
}

// Leaves the chosen font on the painter, since DessinerEtiquette writes the text with it. The
// caller has to save the painter before and restore it after.
QSize TImprimableGrille::TailleEtiquette(QPainter& p, const TRectImp& rect, uint32_t duree, uint8_t style,
                                         const std::string& texte) const {
  auto& o = OptionsGrille();
  const bool enLignes = o.RenduGrille.HorairesEnLignes;
  const int32_t marge = MargeEtiquette();
  QFont f = p.font();
  f.setFamily(QString::fromStdString(o.PoliceHoraires.Nom));
  f.setPixelSize(std::max(o.PoliceHoraires.TailleSouhaiteePixels(), 1));
  AppliquerStyle(f, style);
  p.setFont(f);
  const QString t = QString::fromStdString(texte);
  // The box may take half the course across and a quarter along its time.
  int32_t lw, lh;
  // A duration of 0 marks a label standing outside its course, which may fill nearly the whole
  // rectangle.
  if (duree == 0) {
    lw = rect.Largeur() * 39 / 40, lh = rect.Hauteur() * 39 / 40;
  } else {
    // With time across, a course 400 wide, 60 high and 2 slots long allows a label of 100 by 30,
    // as n is never below 4.
    const int32_t n = std::max<int32_t>(int32_t(duree), 4);
    lw = enLignes ? rect.Largeur() / 2 : rect.Largeur() / n;
    lh = enLignes ? rect.Hauteur() / n : rect.Hauteur() / 2;
  }
  int32_t w = TDessinImp::LargeurTexte(p, t) + 2 * marge, h = TDessinImp::HauteurTexte(p) + 2 * marge;
  if (w > lw || h > lh) {
    const TRectImp limite{0, 0, std::max(lw - 2 * marge, 1), std::max(lh - 2 * marge, 1)};
    // The minimum size wins over the limit, so the box measured again below may still be larger
    // than allowed.
    f.setPixelSize(std::max(TDessinImp::HauteurPoliceAjustee(p, limite, t), o.PoliceHoraires.TailleMinPixels()));
    p.setFont(f);
    w = TDessinImp::LargeurTexte(p, t) + 2 * marge, h = TDessinImp::HauteurTexte(p) + 2 * marge;
  }
  return {w, h};
}

void TImprimableGrille::DessinerEtiquette(QPainter& p, TRectImp rect, TypeCoinsCours& coins, uint32_t duree,
                                          uint8_t style, uint32_t couleurTexte, uint32_t couleurFond, int32_t forme,
                                          int32_t coin, const std::string& texte) {
  const bool enLignes = OptionsGrille().RenduGrille.HorairesEnLignes;
  const int32_t marge = MargeEtiquette();
  // A triangle spreads beyond its own corner, so it first moves clear of the labels already placed
  // in corners 1 and 2.
  if (forme == 1) {
    if (coins[1].second > 0) rect.Haut += coins[1].second;
    if (coins[2].first > 0) rect.Gauche += coins[2].first;
  }
  p.save();
  const QSize taille = TailleEtiquette(p, rect, duree, style, texte);
  const int32_t w = taille.width(), h = taille.height();
  // Corner 2 is always the end of the time axis.
  int32_t indice = coin;
  // Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right. With time running across,
  // corner 2 becomes 1, the top right; with time running down it stays at the bottom left.
  if (!enLignes && (coin == 1 || coin == 2)) indice = 3 - coin;
  TRectImp b;
  b.Gauche = (indice == 1 || indice == 3) ? rect.Droite - w : rect.Gauche;
  b.Haut = (indice == 0 || indice == 1) ? rect.Haut : rect.Bas - h;
  b.Droite = b.Gauche + w;
  b.Bas = b.Haut + h;
  QPen pen(Qt::black);
  pen.setWidth(1);
  p.setPen(pen);
  QSize reserve(w, h);
  bool triangle = forme == 1;
  // A triangle whose point would leave the course falls back to a box.
  if (triangle && (b.Gauche - w < rect.Gauche || b.Haut - h / 3 < rect.Haut)) {
    triangle = false;
    const int32_t haut = std::max(rect.Haut, b.Haut);
    // Both edges move by the same amount, so the box keeps its height when its top is brought down
    // to the course's.
    b.Bas += haut - b.Haut;
    b.Haut = haut;
  }
  if (triangle) {
    // The triangle is twice as wide as the text box and rises a third above it: a text of 30 by 12
    // gives a base of 60 and a height of 16. The reserve is doubled to match, here to 60 by 24.
    const QPoint points[3] = {{b.Droite, b.Haut - h / 3}, {b.Droite, b.Bas}, {b.Gauche - w, b.Bas}};
    p.setBrush(CouleurImp(couleurFond));
    p.drawPolygon(points, 3);
    reserve *= 2;
  } else {
    TDessinImp::RemplirRectangle(p, b, couleurFond);
    TDessinImp::DessinerBordures(p, b, kBordCadre);
  }
  const TRectImp texteRect{b.Gauche + marge, b.Haut + marge, b.Droite - marge, b.Bas - marge};
  p.setPen(CouleurImp(couleurTexte));
  if (!texteRect.EstVide())
    TDessinImp::EcrireTexte(p, texteRect, "", false, kAlignCentre, kAlignCentre, QString::fromStdString(texte));
  p.restore();
  // Stored under the real position on the page, not the corner asked for, so that the text
  // formatter avoids the right place.
  coins[size_t(indice)] = {reserve.width(), reserve.height()};
}

void TImprimableGrille::ImprimerCours(TCoursDansGrille& cours, QPainter& p, const TRectImp& rect) {
  auto& o = OptionsGrille();
  // Only the font is given back: a whole saved state would be recorded into
  // the page for every course.
  const QFont police = p.font();
  TypeCoinsCours coins{};
  uint32_t fond = 0xFFFFFF, texte = 0;
  cours.Couleurs(o, fond, texte);
  TDessinImp::RemplirRectangle(p, rect, fond);
  QPen pen(Qt::black);
  pen.setWidth(o.RenduGrille.EpaisseurCours());
  p.setPen(pen);
  TDessinImp::DessinerBordures(p, rect, kBordCadre);
  if (o.HorairesAffiches == 1) {
    std::string debut, fin;
    bool finDedans = false;
    cours.LibellesHoraires(debut, fin, finDedans);
    const uint8_t style = uint8_t((p.font().bold() ? kStyleGras : 0) | (p.font().italic() ? kStyleItalique : 0));
    if (!debut.empty()) DessinerEtiquette(p, rect, coins, cours.Duree(), style, 0, 0xFFFFFF, 0, 0, debut);
    if (!fin.empty()) {
      if (finDedans) {
        DessinerEtiquette(p, rect, coins, cours.Duree(), style, 0, 0xFFFFFF, 0, 2, fin);
      } else {
        // Just after the course, one slot long, with its own corners.
        TRectImp apres = rect;
        const uint32_t d = std::max<uint32_t>(cours.Duree(), 1);
        if (o.RenduGrille.HorairesEnLignes) {
          apres.Haut = rect.Bas;
          apres.Bas = rect.Bas + rect.Hauteur() / int32_t(d);
        } else {
          apres.Gauche = rect.Droite;
          apres.Droite = rect.Droite + rect.Largeur() / int32_t(d);
        }
        TypeCoinsCours autres{};
        // The separate corner array keeps this outside label from taking text space inside the
        // course.
        DessinerEtiquette(p, apres, autres, 0, style, 0, 0xFFFFFF, 0, 0, fin);
      }
    }
  }
  DecorerCours(cours, p, rect, coins);
  TypeInfosCours infos;
  cours.InfosCours(o, infos);
  QFont f = p.font();
  f.setFamily(QString::fromStdString(o.Police.Nom));
  p.setFont(f);
  p.setPen(CouleurImp(texte));
  TParametresFormatage param;
  param.Rect = RectSansMarges(rect, true, true);
  // The labels above must be drawn first, as their sizes are what fill these corners.
  param.Coins = coins;
  param.MargeGauche = o.MargesCellule.EnPixels(0);
  param.MargeHaut = o.MargesCellule.EnPixels(1);
  param.MargeDroite = o.MargesCellule.EnPixels(2);
  param.MargeBas = o.MargesCellule.EnPixels(3);
  param.MargeEtiquette = MargeEtiquette();
  param.HauteurSouhaitee = std::max(o.Police.TailleSouhaiteePixels(), 1);
  param.HauteurMin = std::max(o.Police.TailleMinPixels(), 1);
  param.HauteurMinRenvoi = std::max(ConvertisseurRequis().PointsVersPixels(1), 1);
  mesure_->Utiliser(p);
  TFormatteurContenu formatteur(*mesure_, param);
  // Footnotes arise here: a number requested by the formatter creates or extends the current
  // grid's group. With footnotes turned off the answer is 0 and no group is made.
  formatteur.Ecrire(infos, [&](const TypeInfosCours& i) -> uint32_t {
    return o.GestionRenvois != 0 ? NumeroRenvoi(i) : 0;
  });
  p.setFont(police);
}

// ---- header, foot, HTML

void TImprimableGrille::ImprimerEntete(TBlocImpression& bloc, QPoint& origine, QSize& taille) {
  std::vector<std::string> lignes;
  LignesEntete(lignes);
  if (lignes.empty()) return;
  QPainter& p = PeintreDuBloc(bloc);
  AppliquerPolice(bloc);
  const int32_t h = Options().HauteurLigne();
  int32_t utilise = 0;
  for (const auto& l : lignes) {
    const TRectImp r{bloc.Rect().Gauche, bloc.Rect().Haut + utilise, bloc.Rect().Droite,
                     bloc.Rect().Haut + utilise + h};
    EcrireTexteCellule(p, r, ".", true, kAlignCentre, kAlignGauche, QString::fromStdString(l));
    utilise += h;
  }
  utilise += std::max(Options().EspaceCommentaire.EnPixels(1), 1);
  // The origin goes down by what the height loses, so the bottom edge stays put: 2 lines of 50 and
  // a gap of 10 move the top by 110. Without header lines neither value changes.
  origine.setY(origine.y() + utilise);
  taille.setHeight(taille.height() - utilise);
}

// ImprimerBloc reserves height from this count before drawing, so it has to agree with the lines
// that ImprimerPied writes.
int32_t TImprimableGrille::NombreLignesPied(TBlocImpression&, TCoursDansGrille&, int32_t& colonnes) {
  colonnes = 1;
  return OptionsGrille().PiedGrilles.empty() ? 0 : 1;
}

void TImprimableGrille::ImprimerPied(TBlocImpression& bloc, TCoursDansGrille&) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  bloc.HauteurUtilisee += std::max(o.EspaceCommentaire.EnPixels(1), 1);
  bloc.FixerHauteurLigne(o.HauteurLigneCommentaire());
  p.save();
  QFont f = p.font();
  f.setFamily(QString::fromStdString(o.PoliceCommentaire.Nom));
  f.setPixelSize(std::max(o.PoliceCommentaire.TailleSouhaiteePixels(), 1));
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  EcrireTexteCellule(p, bloc.RectCellule(0, 1), ".", true, kAlignCentre, kAlignDroite,
                     QString::fromStdString(o.PiedGrilles));
  p.restore();
}

std::string TImprimableGrille::RenvoisHTML(const std::vector<uint32_t>& grilles, bool avecTitres) {
  if (grilles.empty()) return {};
  const auto& police = Options().Police;
  const std::string table = OuvertureTableRenvois(police.Nom, police.TailleSouhaitee);
  std::string corps;
  // Only the first and last entries count: {3, 7} also covers 4, 5 and 6, so the list must be in
  // ascending order. The 64-bit counter lets the loop end even when the last number is 4294967295,
  // where a 32-bit one would wrap to 0.
  for (uint64_t n = grilles.front(); n <= grilles.back(); ++n) {
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(uint32_t(n));
    if (!g || g->EstVide()) continue;
    if (avecTitres)
      corps += "<tr><td><font style=\"font-weight:bold; \">" + TexteHTML(g->Titre()) + "</font></td></tr>\r\n";
    corps += "<tr><td>" + table + "\r\n";
    for (uint32_t k : g->Numeros()) g->RenvoiHTML(k, corps);
    corps += "</table></td></tr>\r\n";
    // Exported groups leave renvois_, so a second call over the same grids does not repeat them.
    renvois_.Retirer(uint32_t(n));
  }
  // With no footnotes found the result is an empty string rather than an empty table.
  return corps.empty() ? std::string() : table + "\r\n" + corps + "</table>";
}

void TImprimableGrille::RenvoisPublication(const std::vector<uint32_t>& grilles,
                                           TypePublicationRenvois& publication) {
  if (grilles.empty()) return;
  // Covers the same closed range as RenvoisHTML and also removes each group it hands over, so for
  // a given grid only the first of the two calls finds its footnotes.
  for (uint64_t n = grilles.front(); n <= grilles.back(); ++n) {
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(uint32_t(n));
    if (!g || g->EstVide()) continue;
    std::vector<std::string> lignes;
    for (uint32_t k : g->Numeros()) {
      std::string l;
      g->RenvoiHTMLLigne(k, l);
      lignes.push_back(l);
    }
    publication.Ajouter(TexteHTML(g->Titre()), std::move(lignes));
    renvois_.Retirer(uint32_t(n));
  }
}

}  // namespace vt
