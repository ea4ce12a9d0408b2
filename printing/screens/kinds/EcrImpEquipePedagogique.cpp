/*
 * Prints the teachers of chosen diplomas or rooms, as one common list or one list for each
 * resource. Imprimer groups the resources, asks PortsImpressionEquipe for each group's team, cuts
 * the header text to the page width, and has LignesEquipe lay everything out as a flat sequence of
 * lines. Each of those lines points by index into `Listes`, and Dessiner follows the index to draw
 * header, titles or entries. `salles_` chooses between diplomas and rooms, and is settled by the
 * constructor and then showEvent. The user's two list options are read in ApresChargement and
 * stored by done.
 */
#include "printing/screens/kinds/EcrImpEquipePedagogique.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/FichesIdentite.h"
#include "printing/listes/FinDeRapport.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
namespace lr = listesressources;
using G = TypeGenreRessource;
constexpr uint8_t kListeDiplomesEquipe = 4, kListeSallesEquipe = 7;
const TChaineRessource Equipe_Matiere{"EcrAffEquipePedagogiqueMatiere", "Matière"};
const TChaineRessource Equipe_Duree{"EcrAffEquipePedagogiqueDuree", "Durée"};
constexpr int32_t kGaucheEquipe = Qt::AlignLeft | Qt::AlignVCenter, kDroiteEquipe = Qt::AlignRight | Qt::AlignVCenter;

// Hours are not limited to a day and minutes take two digits: 125 gives 2 and 5, written "2h05";
// 1500 gives "25h00".
std::string TexteDureeImp(int64_t minutes) {
  const int64_t h = minutes / 60, m = minutes % 60;
  return std::to_string(h) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
}

// The resource's label in the header and the team's lines.
std::string LibelleRessourceEquipe(uint32_t n) {
  // Classes, TD groups and options follow the user's choice of diploma label; any other kind, such
  // as a room, is written by its name.
  const G genre = TRessource::Genre(n);
  if (genre == G::Classe || genre == G::TD || genre == G::Option) return LibelleDiplomeSelonAffichage(n, false, GA_Liste);
  return NomRessource(n);
}


}  // namespace

// One list of the print. TLigneEquipe refers to it by its position in `Listes`, and to a member of
// the team by its position in `Entrees`, so neither vector may be reordered once the lines are
// laid out.
struct TListeEquipeImp {
  std::vector<uint32_t> Ressources;
  std::vector<TEntreeEquipeImp> Entrees;
  QStringList Entete;
};

QStringList CouperEnteteEquipe(const QString& texte, const TPoliceImpression& police, long double largeurMm,
                               int32_t dpi) {
  // Measured as the output draws: at its resolution, in the report's font.
  if (dpi <= 0) dpi = 96;
  // Nothing is kept of this image: one pixel is enough to give the painter a device whose
  // resolution is that of the output.
  QImage canevas(1, 1, QImage::Format_RGB32);
  // Qt wants dots per metre, and an inch is 0.0254 m: 300 dpi gives 11811, and the default 96
  // gives 3780.
  canevas.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  canevas.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  QPainter p(&canevas);
  TFormateurColonne formateur(p);
  formateur.Initialiser(1, police, largeurMm);
  // Read from the painter after Initialiser, so that bold is added to the report's font. Cutting
  // must come after this, since bold text is wider and would overflow lines measured in the plain
  // font.
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  QStringList lignes;
  formateur.Decouper(texte, QStringLiteral(" "), lignes, 0);
  return lignes;
}

// One instance for the whole program, created at the first call. Its functions may be unset, so
// Imprimer tests each one before calling it.
TPortsImpressionEquipe& PortsImpressionEquipe() {
  static TPortsImpressionEquipe ports;
  return ports;
}

class TImprimableEquipe : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  // Each line carries the indexes of its list and entry, so `Lignes` and `Listes` must be filled
  // and cleared together.
  std::vector<lr::TLigneEquipe> Lignes;
  std::vector<TListeEquipeImp> Listes;
  bool Annee = true, Salles = false, Parties = false, AvecDuree = true, ParRessource = true;
  // Bit n stands for week n, from 1 to 52; bit 0 is not used by the ruler.
  uint64_t Semaines = 0;

  // Column widths depend on the content: the widest text of each column is measured, then
  // LargeursColonnesEquipe shares the page width between them.
  void DeclarerColonnes() override {
    const double largeur = double(LargeurUtileMm());
    // The widest texts of each column, in millimetres of the report's font.
    const TPoliceImpression& police = Options().Police;
    QFont f(Q(police.Nom));
    // QFont refuses a point size of 0 or less, hence the floor of 1. Bold is measured for every
    // text, so plain cells have some room to spare.
    f.setPointSize(std::max(1, police.TailleSouhaitee));
    f.setBold(true);
    const QFontMetricsF mesure(f);
    // Without a screen the usual 96 dpi is assumed. At that resolution a text of 96 pixels counts
    // for 25.4 mm.
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96;
    auto mm = [&](const QString& t) { return mesure.horizontalAdvance(t) * 25.4 / dpi; };
    // The measures start from the titles, so a list without entries still gets columns that hold
    // them.
    std::array<double, 3> textes{mm(Q(ImpressionNom)), mm(Q(Equipe_Matiere)), mm(Q(Equipe_Duree))};
    for (const TListeEquipeImp& l : Listes)
      for (const TEntreeEquipeImp& e : l.Entrees) {
        textes[0] = std::max(textes[0], mm(Q(LibelleEnseignantSelonAffichage(e.Professeur, GA_Liste))));
        // Lines of level 1 carry no subject, and number 0 must not be looked up.
        if (e.Matiere) textes[1] = std::max(textes[1], mm(Q(LibelleSelonAffichage(CR_Matieres, e.Matiere))));
        textes[2] = std::max(textes[2], mm(Q(TexteDureeImp(e.Duree))));
      }
    const auto l = lr::LargeursColonnesEquipe(largeur, textes, mesure.horizontalAdvance('i') * 25.4 / dpi, AvecDuree);
    // Without the right to see hours only two columns exist, and Dessiner is then never called
    // with k = 2. Widths come in millimetres and are declared in tenths.
    for (int32_t k = 0; k < (AvecDuree ? 3 : 2); ++k)
      AjouterColonneRoutine(
          [this, k](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(k, ligne, nature, r, p);
          },
          int32_t(l[size_t(k)] * 10));
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  bool NomDocument(int32_t page, std::string& nom) override {
    // A list of one resource only names its document.
    const auto ressource = [this](const auto& l) -> uint32_t {
      // The sign is tested first: a negative index cast to size_t would become huge and read
      // outside `Listes`. The result 0 means that the line names no resource.
      if (l.Liste < 0 || Listes[size_t(l.Liste)].Ressources.size() != 1) return 0;
      return Listes[size_t(l.Liste)].Ressources.front();
    };
    return NomDocumentDesLignes(Lignes, ressource, OptionsOld().LignesParPage, page, nom);
  }

 private:
  // Draws the page header over the full width of the block, whichever cell it is called for;
  // Dessiner therefore calls it for column 0 alone. For the whole year it is one line of text, for
  // a period the count of weeks, the ruler and the month bands.
  void TitresPage(int32_t ligne, const TRectImp& r, QPainter& p) {
    TRectImp bloc;
    RectBloc(bloc);
    TRectImp z = r;
    z.Gauche = bloc.Gauche;
    z.Droite = bloc.Droite;
    const int32_t derniere = OptionsOld().LignesEntete - 1;
    if (Annee) {
      if (ligne != derniere) return;
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      EcrireTexte(p, z, QStringLiteral("."), true, Qt::AlignCenter, Q(SupConstAnneeComplete));
      return;
    }
    const TDateTime debut = TTempsVT::PremiereDate();
    if (ligne == 0) {
      const int32_t n = NombreSemainesDomaine(TypeDomaineHebdomadaire::DepuisEntier64(Semaines));
      FixerPoliceCellule(p, kCouleurNoire, 0);
      EcrireTexte(p, z, QStringLiteral("."), true, kGaucheEquipe,
                  QString::number(n) + ' ' + Q(EcrAffEquipePedagogiqueSemainesConcernes));
    } else if (ligne == 1) {
      // The ruler of the 52 weeks, those of the period in red.
      p.save();
      QFont f = p.font();
      f.setPointSize(6);
      p.setFont(f);
      // Whole division, so the 52 cells are equal and the rest stays empty on the right: a width
      // of 1000 gives 19 for each week, 988 in all, with 12 left.
      const int32_t largeur = z.Largeur() / 52;
      for (int32_t s = 1; s <= 52; ++s) {
        const TRectImp c{z.Gauche + (s - 1) * largeur, z.Haut, z.Gauche + s * largeur, z.Bas};
        // For weeks 3 to 5, `Semaines` is 0x38: shifted by 3 it ends in 1, so week 3 is coloured;
        // shifted by 6 it gives 0, so week 6 is not.
        const bool dans = (Semaines >> s) & 1;
        const uint32_t fond = dans ? (EnNoirEtBlanc() ? 0x808080u : 0x0000FFu) : CouleurFaceBouton();
        EcrireCellule(p, c, true, kCouleurNoire, 0, fond, 15, Qt::AlignCenter,
                      Q(TMethodesCalendrier::LibelleSemaine(s, false, debut)));
      }
      p.restore();
    } else if (ligne == 2) {
      TRectImp b = z;
      // The same rounded width as the ruler's, so that the months end exactly under week 52 rather
      // than at the edge of the block.
      b.Droite = z.Gauche + (z.Largeur() / 52) * 52;
      TDessinDomaineDePresence::DessinerBandesMois(*this, p, kCouleurBlanche, kCouleurBlanche, EnNoirEtBlanc(), true,
                                                   52, debut, b);
    }
  }

  // Draws the cell of column `k` for the current line. Texts that span columns are drawn by column
  // 0, and the cells they cover return at once so as not to paint over them.
  void Dessiner(int32_t k, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (nature & kNatureTitre) {
      if (k == 0) TitresPage(ligne, r, p);
      return;
    }
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const lr::TLigneEquipe& l = Lignes[size_t(courante_ - 1)];
    const int32_t colonnes = AvecDuree ? 3 : 2;
    switch (l.Genre) {
      case lr::kEquipeEntete: {
        if (k != 0) return;
        const TListeEquipeImp& liste = Listes[size_t(l.Liste)];
        TRectImp z = r;
        ColonnesRect(z, 1, colonnes);
        // A header line beyond the cut text is drawn blank instead of reading past the end.
        QString texte = l.LigneEntete < liste.Entete.size() ? liste.Entete[l.LigneEntete] : QString();
        // The continuation mark goes after the last header line only, so a header cut in three
        // gets it once, at the end of the third.
        if (l.Suite && l.LigneEntete == liste.Entete.size() - 1) texte += ' ' + Q(EcrImpEquipePedagogiqueSuite);
        int32_t style = 0;
        // When TD groups and options are printed as resources of their own, the style tells them
        // apart: bold for a class, italic for a part. A list of several resources has no single
        // kind and stays plain.
        if (Parties && !Salles && liste.Ressources.size() == 1)
          style = TRessource::Genre(liste.Ressources.front()) == G::Classe ? kStyleGras : kStyleItalique;
        EcrireCellule(p, z, true, kCouleurNoire, style, kCouleurBlanche, 0, kGaucheEquipe, texte);
        return;
      }
      case lr::kEquipeTitres: {
        const TChaineRessource* titres[] = {&ImpressionNom, &Equipe_Matiere, &Equipe_Duree};
        EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter,
                      Q(*titres[size_t(k)]));
        return;
      }
      case lr::kEquipeLigne: {
        if (!l.Affichee) return;
        const TListeEquipeImp& liste = Listes[size_t(l.Liste)];
        // A displayed line without an entry keeps its frame and stays blank. The sign is tested
        // before the cast, as a negative index would otherwise pass for a very large one.
        if (l.Entree < 0 || size_t(l.Entree) >= liste.Entrees.size()) {
          EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, kGaucheEquipe, QString());
          return;
        }
        const TEntreeEquipeImp& e = liste.Entrees[size_t(l.Entree)];
        // The background marks the levels: one colour for a teacher, another for a subject, white
        // for the subject as the resource names it.
        const uint32_t fond = e.Niveau == 1 ? CouleurDuJeu(5) : e.Niveau == 2 ? CouleurDuJeu(3) : kCouleurBlanche;
        const QString professeur = Q(LibelleEnseignantSelonAffichage(e.Professeur, GA_Liste));
        // Tested before the level, because the hours keep their own column even on a teacher's
        // line, where the name covers the other two.
        if (k == 2) {
          EcrireCellule(p, r, true, kCouleurNoire, e.Niveau <= 2 ? kStyleGras : 0, fond, 15, kDroiteEquipe,
                        Q(TexteDureeImp(e.Duree)));
        } else if (e.Niveau == 1) {
          // The teacher over the name and subject columns.
          if (k != 0) return;
          TRectImp z = r;
          ColonnesRect(z, 1, 2);
          EcrireCellule(p, z, true, kCouleurNoire, kStyleGras, fond, 15, kGaucheEquipe, professeur);
        } else if (k == 0) {
          EcrireCellule(p, r, true, kCouleurNoire, 0, fond, 15, kGaucheEquipe, professeur);
        } else {
          // The name is repeated on subject lines by column 0, and this column adds the subject;
          // without one the cell is framed but empty.
          EcrireCellule(p, r, true, kCouleurNoire, e.Niveau == 2 ? kStyleGras : 0, fond, 15, kGaucheEquipe,
                        e.Matiere ? Q(LibelleSelonAffichage(CR_Matieres, e.Matiere)) : QString());
        }
        return;
      }
      default: return;
    }
  }
  int32_t courante_ = 0;
};

TFicheImpEquipePedagogique::TFicheImpEquipePedagogique(QWidget* parent) : TFicheImpressionOldListe(parent) {
  setObjectName("FicheImpEquipePedagogique");
  Taille = {555, 505};
  TitrePage = EcrAffEquipePedagogiqueListeIntervenants.Texte();
  // The tab the print is opened from decides its resources.
  const IAffichageListe* courante = AffichageListeCourant();
  // With no current list, or one of another kind, the print is that of diplomas.
  salles_ = courante && courante->GenreListe() == kListeSallesEquipe;
  if (DecomptesDuGenreListe(salles_ ? kListeSallesEquipe : kListeDiplomesEquipe)[2] == 0)
    MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

TFicheImpEquipePedagogique::~TFicheImpEquipePedagogique() = default;

std::unique_ptr<TRapportListeVT> TFicheImpEquipePedagogique::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

// The definition's key, when there is one, overrides the tab seen by the constructor. `salles_`
// and the title are settled before the base class handles the event; without a key the
// constructor's choice stands.
void TFicheImpEquipePedagogique::showEvent(QShowEvent* e) {
  if (!ClesDefinition.empty()) salles_ = ContientCle("SALLES");
  Titre = Q(salles_ ? EcrImpSalleIntervenantTitreFenetre : EcrImpEquipePedagogiqueTitreFenetre);
  TFicheImpressionListe::showEvent(e);
}

// Diplomas start with one list for each resource and a page for each list, rooms with a single
// common list. Saved properties replace these defaults, which still serve for a property that is
// absent.
void TFicheImpEquipePedagogique::ApresChargement() {
  const bool defaut = !salles_;
  UneListeParRessource = defaut;
  UneListeParPage = defaut;
  if (TProprietes* p = ProprietesDefinition) {
    UneListeParRessource = p->LireBoolean("AvecUneListeParRessource", defaut);
    UneListeParPage = p->LireBoolean("AvecUneListeParPage", defaut);
  }
  FixerDecomptes(*Panneau(), DecomptesDuGenreListe(salles_ ? kListeSallesEquipe : kListeDiplomesEquipe));
  auto* groupe = new QGroupBox(QStringLiteral(" ") + Q(ImpressionOptions) + QStringLiteral(" "));
  auto* l = new QVBoxLayout(groupe);
  QString parRessource = Q(salles_ ? EcrAffEquipePedagogiqueUneListeDIntervenantParSalle
                                   : EcrAffEquipePedagogiqueUneListeDIntervenantParDiplome);
  if (!salles_ && TOutils::AvecSousElements(kListeDiplomesEquipe))
    parRessource += QStringLiteral(", ") + Q(EcrAffEquipePedagogiqueTDetOption);
  parRessource_ = new QCheckBox(parRessource, groupe);
  parPage_ = new QCheckBox(Q(ImpressionUneListeParPage), groupe);
  parRessource_->setChecked(UneListeParRessource);
  parPage_->setChecked(UneListeParPage);
  // A page for each list means nothing when there is one common list, so this box follows the
  // first one.
  parPage_->setEnabled(UneListeParRessource);
  l->addWidget(parRessource_);
  l->addWidget(parPage_);
  // `clicked` comes from the user alone, so the setChecked calls above do not pass here. Unticking
  // disables the page box without changing UneListeParPage, and the earlier choice is found again
  // when the first box is ticked.
  connect(parRessource_, &QCheckBox::clicked, this, [this](bool coche) {
    UneListeParRessource = coche;
    parPage_->setEnabled(coche);
  });
  connect(parPage_, &QCheckBox::clicked, this, [this](bool coche) { UneListeParPage = coche; });
  Panneau()->PlacerEnHautDesOptions({groupe});
}

// The options are stored whatever the result, so closing without printing keeps them too.
void TFicheImpEquipePedagogique::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  if (TProprietes* p = ProprietesDefinition) {
    p->DefinirValeur("AvecUneListeParRessource", ValeurPropDepuisBoolean(UneListeParRessource));
    p->DefinirValeur("AvecUneListeParPage", ValeurPropDepuisBoolean(UneListeParPage));
  }
}

// Sets the printable's options, builds one list for each group of resources, lays the lines out
// and prints. The order matters: the header height is set before Mesurer, and LignesParPage is
// read after it, once every list is known.
bool TFicheImpEquipePedagogique::Imprimer(int numeroBouton) {
  Construire();
  TImprimableEquipe& imp = *imprimable_;
  TRapportOldListeVT& rapport = *Rapport();
  const TPortsImpressionEquipe& ports = PortsImpressionEquipe();
  // One document a resource: one list a resource, a page each, for this
  // run only.
  const bool unDocument = imp.UnDocumentParRessource();
  // Local copies, so the fields keep the user's own choices, which done will store.
  const bool parRessource = UneListeParRessource || unDocument, parPage = UneListeParPage || unDocument;
  imp.Annee = ports.AnneeComplete ? ports.AnneeComplete() : true;
  // The whole year is weeks 1 to 52, bits 1 to 52 of the mask; otherwise the weeks are those of
  // the user's occupation period.
  imp.Semaines = imp.Annee ? TypeDomaineHebdomadaire::Plage(1, 52).Semaines()
                           : OptionsOccupationUtilisateur().periode.Semaines();
  imp.Salles = salles_;
  imp.Parties = !salles_ && TOutils::AvecSousElements(kListeDiplomesEquipe);
  // Without this right the hours column is not declared at all, and its width goes to the other
  // two.
  imp.AvecDuree = DroitConsulterOccupationEnseignants();
  imp.ParRessource = parRessource;
  // One line for "Année complète", five for the period header; TitresPage relies on these counts.
  imp.OptionsOld().LignesEntete = imp.Annee ? 1 : 5;
  rapport.Options().Titre = EcrAffEquipePedagogiqueListeIntervenants.Texte();
  const int32_t niveau = ports.Niveau ? ports.Niveau() : 2;
  // Empties both vectors together, since the lines hold indexes into the lists.
  const TFinDeRapport fin{rapport, [&imp] {
    imp.Listes.clear();
    imp.Lignes.clear();
  }};
  rapport.AfficherPatience(3);
  rapport.Mesurer();
  {
    // Both cursors are held for this block only, which closes before the report prints.
    TPositionXi relations(XiRelationRessources);
    TPositionXi ressource(XiRessource);
    TCardinalDynArray numeros;
    TListeImp::ListeRessources(uint8_t(salles_ ? G::Salle : G::Classe), uint8_t(Panneau()->ChoixDonnees()), numeros);
    // A folded diploma counts its TD groups and options in.
    auto avecParties = [&](uint32_t r) { return !salles_ && !imp.Parties && TRessource::Genre(r) == G::Classe; };
    // `parties` runs parallel to `rs`, one flag for each resource in the same order. If the port
    // is unset the team is empty, and the list has its header but no entry.
    auto equipe = [&](const std::vector<uint32_t>& rs) {
      std::vector<bool> parties;
      for (uint32_t r : rs) parties.push_back(avecParties(r));
      return ports.Equipe ? ports.Equipe(rs, parties, imp.Semaines, niveau) : std::vector<TEntreeEquipeImp>{};
    };
    // Resources 12, 15 and 20 give three groups of one, or one group of three for a common list.
    // With nothing chosen there is no group at all, rather than an empty one that would print a
    // blank header.
    std::vector<std::vector<uint32_t>> groupes;
    if (parRessource)
      for (uint32_t n : numeros) groupes.push_back({n});
    else if (!numeros.empty())
      groupes.push_back(std::vector<uint32_t>(numeros.begin(), numeros.end()));
    // Stays 0 when the target or its unit converter is missing; CouperEnteteEquipe then measures
    // at 96 dpi.
    int32_t dpi = 0;
    if (TCibleRapport* cible = rapport.CibleDuGenre(rapport.CibleAutorisee(Panneau()->CibleChoisie())))
      if (const auto convertisseur = cible->CreerConvertisseurUnites()) dpi = convertisseur->DpiX();
    // Only the sizes of each list, in the order of `imp.Listes`: the layout needs no content, and
    // the list index it writes in each line is valid there because of that order.
    std::vector<lr::TListeEquipe> formes;
    for (const auto& rs : groupes) {
      TListeEquipeImp liste;
      liste.Ressources = rs;
      liste.Entrees = equipe(rs);
      QStringList libelles;
      for (uint32_t r : rs) libelles << Q(LibelleRessourceEquipe(r));
      // The header is cut at blanks over the list's width, in bold.
      liste.Entete = CouperEnteteEquipe(libelles.join(QStringLiteral(", ")), imp.Options().Police,
                                        imp.LargeurUtileMm(), dpi);
      // The sizes must be taken before the move below, which leaves `liste` without its content.
      formes.push_back({int32_t(liste.Entete.size()), int32_t(liste.Entrees.size()), int32_t(rs.size())});
      imp.Listes.push_back(std::move(liste));
    }
    imp.Lignes = lr::LignesEquipe(formes, parRessource, parPage, imp.OptionsOld().LignesParPage);
  }
  return rapport.Imprimer(numeroBouton == 1, int32_t(imp.Lignes.size()));
}

}  // namespace vt
