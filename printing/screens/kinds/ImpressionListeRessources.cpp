/*
 * Turns resource data into printed rows and draws them cell by cell, for column lists and for
 * identity sheets. A screen counts its data when it loads, then at each run ExecuterListeOld has
 * the rows made, and the printable's column routines draw the current one, chosen by
 * PositionnerArticle. List cells are found by column identifier, so the layout editor sets order
 * and width while the rows stay independent of it. Sheet rows carry a kind instead, which decides
 * how their texts spread over a fixed grid. Many helpers read the record a table is positioned on,
 * so that position must be set before they are called.
 */
#include "printing/screens/kinds/ImpressionListeRessources.h"

#include <QVBoxLayout>

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/PortsTables.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "data/familles/SupFamille.h"
#include "data/ressources/TableRessources.h"
#include "domain/occupation/TauxOccupation.h"
#include "printing/DessinImp.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

constexpr int32_t kGaucheRes = Qt::AlignLeft | Qt::AlignVCenter, kCentreRes = Qt::AlignCenter;


// An inch is 254 tenths of a millimetre: at 300 dpi, 50 tenths give 300 * 50 / 254 = 59 pixels.
// The horizontal resolution serves for heights too, so squares stay square in pixels; without a
// device 96 dpi is assumed.
int32_t DixiemesEnPixels(const QPainter& p, int32_t dixiemes) {
  const int32_t dpi = p.device() ? p.device()->logicalDpiX() : 96;
  return int32_t(std::lround(dpi * dixiemes / 254.0));
}

void ImageCarree(QPainter& p, const TRectImp& zone, QColor fond, const std::string& nom, bool gris = false) {
  TRectImp carre;
  TDessinImp::CarreCentre(zone, carre, 0.875);
  TDessinImp::DessinerImage(p, carre, fond, gris, ImageColonne(nom));
}

}  // namespace

QString TitreCatalogue(uint8_t sorte, const std::string& id, int32_t largeur, const QFontMetrics& mesure) {
  const auto d = RechercherDefinitionColonne(sorte, id);
  return d ? TitreSelonLargeur(mesure, largeur, *d) : QString();
}

// A null image selects the text title. The save and restore pair keeps the bold font and the pen
// from reaching the next cell.
void DessinerTitreEditeurImpression(QPainter& p, const QRect& rect, const char* image,
                                    const std::function<QString(const QFontMetrics&)>& titre) {
  p.save();
  p.fillRect(rect, QColor(192, 192, 192));
  if (image) {
    // The side is the cell's smaller dimension less 4, so a cell of 60 by 20 gets a picture of 16;
    // it never drops below 1, which keeps the scaled size valid in tiny cells.
    const int32_t cote = std::max(1, std::min(rect.width(), rect.height()) - 4);
    const QImage dessin = ImageColonne(image).scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(rect.center() - QPoint(dessin.width() / 2, dessin.height() / 2), dessin);
  } else {
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    p.setPen(Qt::black);
    // The title is asked for only now, with the bold font set, so that its width is measured in
    // the font that draws it.
    DessinerTexteAvecMarges(p, rect, titre(p.fontMetrics()), 2, 2, Qt::AlignLeft);
  }
  p.restore();
}

// ---- Row texts ----

void ChangerTaillePolice(QFont& f, const QPainter& p, double points) {
  // A QFont sized in pixels reports a point size of -1, which leads to the second branch.
  if (f.pointSizeF() > 0) {
    f.setPointSizeF(std::max(1.0, f.pointSizeF() + points));
  } else if (f.pixelSize() > 0) {
    const int32_t dpi = p.device() ? p.device()->logicalDpiY() : 96;
    // Points become pixels at 72 to the inch: at 96 dpi, 6 points add 8 pixels. The floor of 1
    // avoids a size that Qt refuses.
    f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() + points * dpi / 72.0))));
  }
}

void FixerDecomptes(TQLSkinImprimanteListe& panneau, const std::array<uint32_t, 3>& n) {
  panneau.FixerNombreSelection(n[0], true);
  panneau.FixerNombreExtraction(n[1], true);
  panneau.FixerNombreTout(n[2], true);
}

std::array<uint32_t, 3> DecomptesDuGenreRessource(uint8_t genreRessource) {
  TypeDecomptesChoix d{};
  TListeImp::DecompterDonnees(genreRessource, d);
  return {TotalDecompteDonnees(d[0]), TotalDecompteDonnees(d[1]), TotalDecompteDonnees(d[2])};
}

// A page without a resource leaves the name empty, yet the result still follows the page
// computation. TImprimableFichesIdentite::NomDocument differs here and returns false.
bool NomDocumentDesRessources(const std::vector<uint32_t>& ressources, int32_t lignesParPage, int32_t page,
                              std::string& nom) {
  nom.clear();
  const fiches::TDocumentPage d = fiches::DocumentDeLaPage(ressources, lignesParPage, page);
  if (d.Ressource) TCleUnique::CleRessource(d.Ressource, " ", nom);
  return d.Nouveau;
}

// Students have a counting routine of their own; the other list genres share the general one.
std::array<uint32_t, 3> DecomptesDuGenreListe(uint8_t genreListe) {
  TypeDecomptesChoix d;
  if (genreListe == kGenreListeEleves) TListeImp::DecompterEleves(d);
  else TListeImp::DecompterDonneesDuGenre(genreListe, d);
  return {TotalDecompteDonnees(d[0]), TotalDecompteDonnees(d[1]), TotalDecompteDonnees(d[2])};
}

// XiLire makes each resource current before its row is built, since the row makers read the
// current record. A number that cannot be read gives no row, so there may be fewer rows than
// numbers. The cursor is left moved; ExecuterListeOld puts it back after a run.
std::vector<TLigneRessourceImp> LignesDesRessources(TypeGenreRessource genre, int choix,
                                                    const std::function<TLigneRessourceImp(uint32_t)>& ligne) {
  TCardinalDynArray numeros;
  TListeImp::ListeRessourcesTriee(uint8_t(genre), uint8_t(choix), numeros);
  std::vector<TLigneRessourceImp> lignes;
  for (uint32_t n : numeros)
    if (XiLire(XiRessource, n)) lignes.push_back(ligne(n));
  return lignes;
}

// Sites needs both the port to be set and its answer to be true. Without a configuration for the
// current base, the two fields read from it keep their defaults.
impressources::TConditionsColonnes ConditionsColonnesCourantes() {
  impressources::TConditionsColonnes c;
  c.DroitOccupation = DroitConsulterOccupationEnseignants();
  c.Administrateur = UtilisateurCourantEstAdministrateur();
  const auto& p = PortsCatalogueColonnes();
  c.Sites = p.AvecSites && p.AvecSites();
  if (const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante())) {
    c.CFA = configuration->ActivationCFA();
    c.GestionParEleves = configuration->GestionParEleves();
  }
  return c;
}

// A genre past the end of the table counts as no family: with 3 entries, genre 3 gives 0.
uint32_t FamilleAfficheeImp(uint8_t genreFamille) {
  const auto& affichees = EtatsEcransParametres().FamillesAffichees;
  return size_t(genreFamille) < affichees.size() ? affichees[size_t(genreFamille)] : 0;
}

QString NomFamilleAfficheeImp(uint8_t genreFamille) {
  const uint32_t rang = FamilleAfficheeImp(genreFamille);
  if (rang == 0 || !XiFamille) return {};
  // The family table is moved to read the name, and this object puts its position back on return,
  // after the name has been made.
  TPositionXi position(XiFamille);
  return PositionnerFamilleDuGenreAuRang(rang, TypeGenreFamilles(genreFamille)) ? Q(NomFamilleCourante()) : QString();
}

QString RubriquesRessourceCourante(uint32_t rangFamille, uint8_t genreFamille) {
  if (rangFamille == 0) return {};
  std::string texte;
  LibelleSousFamilles(rangFamille, TypeGenreFamilles(genreFamille), false, texte);
  return Q(texte);
}

// The record holds two volumes whose meaning depends on the annual port: total1 is the one in the
// port's own mode, total2 the other. With the port annual, the year takes total1 and the period
// total2; with it not annual or not set, the year takes total2 and the period total1. The domain
// follows the same choice: the full one for the year, the user's period otherwise.
QString TexteOccupationImp(uint32_t ressource, const TypeRessourceXi& r, bool annee) {
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  const bool annuel = PortsTables().ApportEnAnnuel && PortsTables().ApportEnAnnuel();
  const int64_t volume = (annee == annuel) ? r.total1 : r.total2;
  const uint8_t forme = ParametresUtilisateur().ModeTauxOccupation();
  // The user's form is translated to the mode of the text routine: 0 becomes 1, 2 stays 2, and
  // other values become 0.
  const int mode = forme == 0 ? 1 : forme == 2 ? 2 : 0;
  return Q(TexteTauxOccupation(ressource, volume, annee ? DomainePlein : options.periode, mode, "", false, false,
                               options));
}

// The record is returned by value, so the caller's volumes do not change when the table's cursor
// moves on.
TypeRessourceXi VolumesRessourceImp(uint32_t ressource) {
  RecalculerVolumesRessource(ressource);
  XiLire(XiRessource, ressource);
  return *XiRessource;
}

bool AffichagePresence() {
  const auto& nom = PortsColonnesProduit().NomAffichageCourant;
  return nom && nom() == "PRESENCE";
}

// The black-and-white text is dropped when the answer is no, because DessinerCelluleImp writes
// TexteNB in that case too and the cell must come out empty.
TCelluleImp CelluleImage(const char* image, bool oui, const QString& texteNB) {
  TCelluleImp c;
  c.Image = image;
  c.Oui = oui;
  c.TexteNB = oui ? texteNB : QString();
  c.Format = kCentreRes;
  return c;
}

TCelluleImp CelluleTexte(const QString& texte, int32_t format) {
  TCelluleImp c;
  c.Texte = texte;
  c.Format = format;
  return c;
}

// A cell with a picture name is finished in the first block, so its text, indent, site and mark
// are ignored. Otherwise the left edge of the text is pushed right by each decoration in turn
// before the text is written.
void DessinerCelluleImp(TImprimableOldListe& imp, QPainter& p, const TRectImp& r, const TCelluleImp& c,
                        int32_t bordures) {
  const int32_t format = c.Format ? c.Format : kGaucheRes;
  if (!c.Image.empty()) {
    // The text replaces the picture for a no, and in black and white unless the grey picture was
    // asked for.
    if (!c.Oui || (imp.EnNoirEtBlanc() && !c.ImageEnGris))
      return imp.EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, bordures, kCentreRes, c.TexteNB);
    // The empty framed cell goes first, as its background would cover the picture. Black and white
    // reaches this point only with ImageEnGris, so the last argument of the next call means grey
    // levels.
    imp.EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, bordures, kCentreRes, QString());
    return ImageCarree(p, r, Qt::white, c.Image, imp.EnNoirEtBlanc());
  }
  // Marks at the left (a partition square, a site, an access mark) then
  // the text further right; the frame around the whole cell.
  imp.PeindreFond(p, r, true, kCouleurBlanche);
  TRectImp texte = r;
  const int32_t h = r.Hauteur();
  if (c.Retrait > 0) {
    texte.Gauche += DixiemesEnPixels(p, c.Retrait);
    if (c.AvecCarre) {
      const int32_t cote = DixiemesEnPixels(p, 15);
      // The gap that centres the square vertically also sets it off from the left: at 300 dpi the
      // side is 18 pixels, so a cell 40 high gives 11. A cell lower than the square gets no gap.
      const int32_t decalage = h > cote ? (h - cote) / 2 : 0;
      TRectImp carre{r.Gauche + decalage, r.Haut + decalage, r.Gauche + decalage + cote, r.Haut + decalage + cote};
      imp.PeindreFond(p, carre, true, c.CarreCouleur);
    }
  }
  if (c.AvecSite && !imp.EnNoirEtBlanc()) {
    // The sizes follow the cell's height: at 40 pixels the rectangle runs from 8 to 24 and the
    // text starts at 32. That start is set, not added, so it replaces an indent.
    imp.PeindreFond(p, TRectImp{r.Gauche + h / 5, r.Haut + h / 5, r.Gauche + 3 * h / 5, r.Bas - h / 5}, true,
                    c.CouleurSite);
    texte.Gauche = r.Gauche + 4 * h / 5;
  }
  // Either form of the mark reserves the zone, even when the current mode has nothing to draw in
  // it, so the text starts at the same place in colour and in black and white.
  if (!c.ImageMarque.empty() || !c.TexteMarqueNB.isEmpty()) {
    const TRectImp zone{r.Gauche, r.Haut, r.Gauche + DixiemesEnPixels(p, 50), r.Bas};
    if (imp.EnNoirEtBlanc()) {
      imp.FixerPoliceCellule(p, kCouleurNoire, 0);
      TImprimableOldListe::EcrireTexte(p, zone, QStringLiteral("."), false, kGaucheRes, c.TexteMarqueNB);
    } else if (!c.ImageMarque.empty()) {
      ImageCarree(p, zone, Qt::white, c.ImageMarque);
    }
    texte.Gauche = zone.Droite;
  }
  // The font is set here, after the marks, because the black-and-white mark sets its own.
  imp.FixerPoliceCellule(p, c.Couleur, c.Style);
  TImprimableOldListe::EcrireTexte(p, texte, QStringLiteral("."), true, format, c.Texte);
  // The sides come last so that the background and the coloured marks cannot cover them.
  if (bordures) TImprimableOldListe::TracerBordures(p, r, kCouleurNoire, bordures);
}

// ---- The list printable ----

TImprimableListeRessources::TImprimableListeRessources(TRapport& rapport, TQLSkinListeParametrable& editeur,
                                                       uint8_t sorte)
    : TImprimableOldListe(rapport), editeur_(editeur), sorte_(sorte) {}

// Skipped columns shift the printed numbering away from the editor's, so each routine is tied to
// its identifier and not to a number. The identifier is captured by value because the local string
// ends with each turn of the loop.
void TImprimableListeRessources::DeclarerColonnes() {
  const int32_t n = editeur_.NombreColonnesDansZone();
  for (int32_t i = 1; i <= n; ++i) {
    const std::string id = editeur_.IdentifiantColonne(i).toStdString();
    // An offered column without a routine prints nothing.
    if (AvecRoutine && !AvecRoutine(id)) continue;
    AjouterColonneRoutine(
        [this, id](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          Dessiner(id, nature, r, p);
        },
        editeur_.LargeurColonneImprimee(i));
  }
}

void EcrireTitreColonneImp(const TImprimableOldListe& imprimable, QPainter& p, const TRectImp& r,
                           const std::function<QString(int32_t largeur, const QFontMetrics& mesure)>& titre) {
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  const int32_t i = p.fontMetrics().horizontalAdvance('i');
  imprimable.EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter,
                           titre(r.Largeur() - 2 * i, p.fontMetrics()));
}

// The picture title is for colour only; in black and white the same column falls back to a text
// title.
void TImprimableListeRessources::DessinerTitre(const std::string& id, const TRectImp& r, QPainter& p) {
  const auto image = ImagesTitres.find(id);
  if (image != ImagesTitres.end() && !EnNoirEtBlanc()) {
    EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurArgent, 15, kCentreRes, QString());
    ImageCarree(p, r, QColor(192, 192, 192), image->second);
    return;
  }
  EcrireTitreColonneImp(*this, p, r, [&](int32_t largeur, const QFontMetrics& mesure) {
    // An empty replacement counts as none. This matters for the family column, whose title
    // Imprimer sets to an empty name when no family is shown.
    const auto remplace = Titres.find(id);
    return remplace != Titres.end() && !remplace->second.isEmpty() ? remplace->second
                                                                  : TitreCatalogue(sorte_, id, largeur, mesure);
  });
}

void TImprimableListeRessources::Dessiner(const std::string& id, uint16_t nature, const TRectImp& r, QPainter& p) {
  // Titles are handled before the row check, as they need no current row.
  if (nature & kNatureTitre) return DessinerTitre(id, r, p);
  // Rows are numbered from 1. ExecuterListeOld empties Lignes after a run while courante_ keeps
  // its last value, so the index must be checked here.
  if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
  const auto trouvee = Lignes[size_t(courante_ - 1)].Cellules.find(id);
  if (trouvee == Lignes[size_t(courante_ - 1)].Cellules.end()) {
    // A row may leave out a column; the empty framed cell keeps the grid unbroken.
    EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, kGaucheRes, QString());
    return;
  }
  DessinerCelluleImp(*this, p, r, trouvee->second, 15);
}

// ---- Column manager ----

TGestionnaireColonnesRessources::TGestionnaireColonnesRessources(TQLSkinTransfert* transfert, uint8_t sorte,
                                                                 TQLSkinListe* editeur,
                                                                 impressources::TListeImprimee liste,
                                                                 impressources::TConditionsColonnes conditions)
    : TGestionnaireColonnes(transfert, sorte, editeur), liste_(liste), conditions_(conditions) {}

// The conditions are those copied when the manager was made; a right or setting changed later
// shows only with a new manager.
bool TGestionnaireColonnesRessources::EstDisponible(const TypeDefinitionColonne& c) const {
  return impressources::ColonneOfferte(liste_, c.Identifiant.Texte(), conditions_);
}

bool TGestionnaireColonnesRessources::EstObligatoire(const TypeDefinitionColonne& c) const {
  return impressources::ColonneObligatoire(liste_, c.Identifiant.Texte());
}

// ---- The list screen ----

namespace {
// The editor's column titles: bold; the visible column its eye; the family
// column the family the lists show; else the long title, or the short one
// when the long one does not fit.
struct TTitresEditeur {
  uint8_t sorte = 0;
  std::string visible, famille;
  uint8_t genreFamille = 0;
};

// The title routine is handed over as a plain function and carries no screen with it, so it reads
// its settings here. One instance serves all the screens, and ApresChargement overwrites it with
// the values of the screen being loaded.
TTitresEditeur& TitresEditeurCourants() {
  static TTitresEditeur t;
  return t;
}

void DessinerTitreEditeurRessources(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste ? liste->Canvas() : nullptr;
  const TInfoColonne* c = l ? l->ColonneALaPosition(aCol) : nullptr;
  // Nothing is drawn for another class of list, without a canvas, or for a position that matches
  // no column.
  if (!p || !c) return;
  const TTitresEditeur& t = TitresEditeurCourants();
  const std::string id = c->Identifiant.Texte();
  // The test for an empty name keeps a screen without a visible column from matching a column
  // whose identifier is empty.
  DessinerTitreEditeurImpression(*p, rect, !t.visible.empty() && id == t.visible ? "Oeil" : nullptr,
                                 [&](const QFontMetrics& mesure) {
                                   QString titre = !t.famille.empty() && id == t.famille
                                                       ? NomFamilleAfficheeImp(t.genreFamille)
                                                       : QString();
                                   // The family column also ends up here when no family is shown.
                                   // A cell 100 pixels wide leaves 92 for choosing between the
                                   // long and the short title.
                                   if (titre.isEmpty()) titre = TitreCatalogue(t.sorte, id, rect.width() - 8, mesure);
                                   return titre;
                                 });
}
}  // namespace

// The two title pointers are dereferenced and the two column names become strings, so none of the
// four may be null; a missing column is given as "".
TFicheImpListeRessources::TFicheImpListeRessources(QWidget* parent, const TDescriptionListeRessources& d)
    : TFicheImpressionOldListe(parent),
      ColonneFamille(d.ColonneFamille),
      ColonneVisible(d.ColonneVisible),
      Sorte(d.Sorte),
      Liste(d.Liste),
      GenreFamille(d.GenreFamille),
      GenreListe(d.GenreListe) {
  AvecContenu = true;
  Intituler(d.Objet, *d.TitreFenetre, *d.TitrePage);
  // Decomptes reads GenreListe, already set by the initialiser list, and is not virtual, so it can
  // be called from the constructor. Index 2 is the count of all data: at zero no choice could
  // print anything.
  if (Decomptes()[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
}

std::array<uint32_t, 3> TFicheImpListeRessources::Decomptes() const { return DecomptesDuGenreListe(GenreListe); }

std::unique_ptr<TRapportListeVT> TFicheImpListeRessources::CreerRapport() {
  auto rapport = CreerRapportEtImprimable(imprimable_, *Panneau()->ListeParametrable(), Sorte);
  if (!ColonneVisible.empty()) imprimable_->ImagesTitres[ColonneVisible] = "Oeil";
  // SansRoutine is looked up at each call, not copied, so a derived screen may still fill it after
  // the report is created, as long as the columns are not yet declared.
  imprimable_->AvecRoutine = [this](const std::string& id) { return !SansRoutine.contains(id); };
  return rapport;
}

void TFicheImpListeRessources::ApresChargement() {
  FixerDecomptes(*Panneau(), Decomptes());
  // Set before the lists are built, so that the title routine finds this screen's columns from its
  // first call.
  TitresEditeurCourants() = {Sorte, ColonneVisible, ColonneFamille, GenreFamille};
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesRessources>(
      Panneau()->Transfert(), Sorte, Panneau()->ListeParametrable()->Liste(), Liste, ConditionsColonnesCourantes());
  gestionnaire->ConstruireListes(&DessinerTitreEditeurRessources);
  FixerGestionnaire(std::move(gestionnaire));
}

bool TFicheImpListeRessources::Imprimer(int numeroBouton) {
  Construire();
  // The name is read again at each run, as the family shown may have changed since the last one.
  if (!ColonneFamille.empty()) imprimable_->Titres[ColonneFamille] = NomFamilleAfficheeImp(GenreFamille);
  // The rows are made inside the callback, while ExecuterListeOld keeps the resource table's
  // position, and are freed when the run ends.
  return ExecuterListeOld(*Rapport(), *imprimable_, numeroBouton,
                          [&] { imprimable_->Lignes = Lignes(Panneau()->ChoixDonnees()); });
}

// ---- Identity sheets ----

TImprimableFichesIdentite::TImprimableFichesIdentite(TRapport& rapport) : TImprimableOldListe(rapport) {}

// Columns 1 to 7 take the grid's computed widths. The eighth has no width and holds no text: it
// exists for its left side, which closes the frame.
void TImprimableFichesIdentite::DeclarerColonnes() {
  ViderColonnes();
  const auto largeurs = fiches::LargeursGrille(double(LargeurUtileMm()));
  for (int32_t k = 1; k <= 8; ++k)
    AjouterColonneRoutine(
        [this, k](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          Dessiner(k, ligne, nature, r, p);
        },
        k <= 7 ? largeurs[size_t(k - 1)] : 0);
}

// The page is matched to a document through the resource of each row and the number of lines a
// page. A page without a resource gives no document; without a naming routine the name stays empty
// but a new document is still reported.
bool TImprimableFichesIdentite::NomDocument(int32_t page, std::string& nom) {
  nom.clear();
  std::vector<uint32_t> ressources;
  ressources.reserve(Lignes.size());
  for (const auto& l : Lignes) ressources.push_back(l.Ressource);
  const fiches::TDocumentPage d = fiches::DocumentDeLaPage(ressources, OptionsOld().LignesParPage, page);
  if (d.Ressource == 0) return false;
  if (NommerDocument) nom = NommerDocument(d.Ressource);
  return d.Nouveau;
}

void TImprimableFichesIdentite::Dessiner(int32_t k, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
  using namespace fiches;
  // Only data cells are drawn here, and only for a row that exists; rows count from 1.
  if (!(nature & kNatureDonnee) || courante_ < 1 || size_t(courante_) > Lignes.size()) return;
  const TLigneFiche& l = Lignes[size_t(courante_ - 1)];
  const uint8_t g = l.Genre;
  // Works on a copy, so the cell's own rectangle stays as it was for the borders.
  auto zone = [&](int32_t de, int32_t a) {
    TRectImp z = r;
    ColonnesRect(z, de, a);
    return z;
  };
  // Labels are never bold, are one point smaller and sit at the top, a sixth of the height down;
  // values are centred vertically. The margin is measured after the font is set, and the width is
  // held at 0 or more for very narrow cells.
  auto ecrire = [&](const TRectImp& z, const std::string& texte, bool gras) {
    QFont f = p.font();
    const bool label = EstLabel(g);
    f.setBold(!label && gras);
    if (label) ChangerTaillePolice(f, p, -1);
    p.save();
    p.setFont(f);
    p.setPen(Qt::black);
    TRectImp t = z;
    if (label) t.Haut += z.Hauteur() / 6;
    const int32_t marge = p.fontMetrics().horizontalAdvance('i');
    p.drawText(QRect(t.Gauche + marge, t.Haut, std::max(0, t.Largeur() - 2 * marge), t.Hauteur()),
               int(Qt::AlignLeft | (label ? Qt::AlignTop : Qt::AlignVCenter)) | Qt::TextSingleLine,
               QString::fromStdString(texte));
    p.restore();
  };
  // The kind's cell: columns spanned (0: none) by grid column.
  auto etendue = [&](int32_t colonne) -> std::pair<int32_t, int32_t> {
    const bool large = g == LabelLarge || g == ValeurLarge, paires = g == LabelPaires || g == ValeurPaires,
               trois = g == LabelTrois || g == ValeurTrois, nom = g == LabelNom || g == ValeurNom;
    // A text starts in the first column of its span, and the columns it covers answer 0. With
    // ValeurPaires, column 3 spans 3 to 4, column 5 spans 5 to 6 and column 7 stands alone, while
    // 4 and 6 answer 0. Each kind named above fills columns 3 to 7 with no overlap, which a new
    // kind should keep.
    switch (colonne) {
      case 3: return large ? std::pair{3, 5} : paires ? std::pair{3, 4} : std::pair{3, 3};
      case 4: return trois ? std::pair{4, 4} : nom ? std::pair{4, 5} : std::pair{0, 0};
      case 5: return paires || trois ? std::pair{5, 6} : std::pair{0, 0};
      case 6: return large || nom ? std::pair{6, 7} : std::pair{0, 0};
      case 7: return paires || trois ? std::pair{7, 7} : std::pair{0, 0};
      default: return {0, 0};
    }
  };
  // The whole title is drawn from the first column, across the seven columns and over this row and
  // the next.
  if (k == 1 && (g == TitreFiche || g == TitreSection)) {
    TRectImp z = zone(1, 7);
    LignesRect(z, ligne, ligne + 1);
    QFont f = p.font();
    f.setBold(true);
    ChangerTaillePolice(f, p, g == TitreFiche ? 6 : 4);
    p.save();
    p.setFont(f);
    p.setPen(Qt::black);
    const QString titre = QString::fromStdString(l.Titre);
    p.drawText(QRect(z.Gauche, z.Haut, z.Largeur(), z.Hauteur()),
               int((g == TitreFiche ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter), titre);
    // Measured before the restore, while the enlarged bold font is still set. The section's rule
    // starts at 1.6 times this width, so a title of 100 pixels leaves the rule starting at 160.
    const int32_t largeurTitre = p.fontMetrics().horizontalAdvance(titre);
    p.restore();
    if (g == TitreSection) {
      // A rule from past the title to the right edge, then down the edge.
      const int32_t x = z.Gauche + int32_t(std::ceil(1.6 * largeurTitre));
      const int32_t y = z.Haut + z.Hauteur() / 3;
      p.save();
      p.setPen(Qt::black);
      p.drawLine(x, y, z.Droite, y);
      p.drawLine(z.Droite, y, z.Droite, z.Bas);
      p.restore();
    }
    return;
  }
  if (g == FinCadre) {
    // The closing row draws only the frame's lower edge, in pieces: the two end columns add their
    // outer side, and the columns between draw the shared side alone.
    if (k == 2) TracerBordures(p, r, kCouleurNoire, 1 | 2);
    else if (k >= 3 && k <= 6) TracerBordures(p, r, kCouleurNoire, 2);
    else if (k == 7) TracerBordures(p, r, kCouleurNoire, 2 | 4);
    return;
  }
  if (!EstLabel(g) && !EstValeur(g)) return;
  if (k == 2) return TracerBordures(p, r, kCouleurNoire, 1);
  if (k == 8) return TracerBordures(p, r, kCouleurNoire, 1);  // the right side, at column 7's right edge
  const auto [de, a] = etendue(k);
  // The column is covered by a text that started further left; drawing here would write over it.
  if (de == 0) return;
  const TRectImp z = zone(de, a);
  // The five texts A to E belong to columns 3 to 7 in that order. Only A and D take their weight
  // from the row; the bold asked for the others still gives way for labels.
  switch (k) {
    case 3: ecrire(z, l.A, l.AGras); break;
    case 4: ecrire(z, l.B, true); break;
    case 5: ecrire(z, l.C, true); break;
    case 6: ecrire(z, l.D, l.DGras); break;
    case 7: ecrire(z, l.E, true); break;
    default: break;
  }
}

TFicheImpFichesIdentite::TFicheImpFichesIdentite(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 390};
}

std::unique_ptr<TRapportListeVT> TFicheImpFichesIdentite::CreerRapport() {
  auto rapport = CreerRapportEtImprimable(imprimable_);
  // The name is asked for while pages are printed, through the screen, so the screen must outlive
  // the printable's use of this routine.
  imprimable_->NommerDocument = [this](uint32_t r) { return NomDocumentDe(r); };
  return rapport;
}

void TFicheImpFichesIdentite::ApresChargement() {
  // The sheets carry no page title; their grid sets the widths.
  if (TOptionsImprimableListe* o = RapportListe()->OptionsListe()) o->AvecTitre = false;
  Panneau()->TailleFontMax = 12;
  // Decomptes is pure virtual in this class, so it is called here, once the object is complete,
  // and not in the constructor.
  FixerDecomptes(*Panneau(), Decomptes());
}

bool TFicheImpFichesIdentite::Imprimer(int numeroBouton) {
  Construire();
  // An empty TitreDocument leaves the report's own title in place.
  if (!TitreDocument.empty()) Rapport()->Options().Titre = TitreDocument;
  // Set again for each run, so that an option changed since loading cannot bring the page title
  // back.
  if (TOptionsImprimableListe* o = RapportListe()->OptionsListe()) o->AvecTitre = false;
  return ExecuterListeOld(*Rapport(), *imprimable_, numeroBouton, [&] {
    // The callback runs after ExecuterListeOld has measured the report and emptied the rows, so
    // the lines a page are those in force after measuring and the sheets are added to an empty
    // list.
    AjouterFiches(Panneau()->ChoixDonnees(), imprimable_->OptionsOld().LignesParPage, imprimable_->Lignes);
  });
}

}  // namespace vt
