/*
 * Prints the students of the diplomas, TD groups and options chosen in the window. Imprimer
 * collects the students into lists, one for each resource or a single one, then lays them out as
 * rows such as list headings, column titles and students. The printable holds both vectors, and a
 * row points into the lists by index, so the two must be filled and cleared together. During the
 * run PositionnerArticle chooses the row and Dessiner draws it one column at a time, using flags
 * copied from the window before measuring.
 */
#include "printing/screens/kinds/EcrImpDiplomeEleve.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <tuple>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/EcrImpGroupeEleve.h"
#include "printing/screens/kinds/rules/FichesIdentite.h"
#include "printing/screens/kinds/rules/ListesParRessource.h"
#include "printing/listes/FinDeRapport.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
namespace lr = listesressources;
using G = TypeGenreRessource;
constexpr uint8_t kListeDiplomesEleves = 4;

// XiEleve must already stand on the student: the name is found by number, while the other texts
// come from the current record.
TEleveDiplomeImp EleveCourantImp(uint32_t eleve) {
  return {eleve,
          LibelleEtudiantSelonAffichage(eleve),
          DateNaissanceEleveCourant(),
          TexteClassesEleveCourant(),
          TexteTDEleveCourant(),
          TexteOptionsEleveCourant(),
          EmailEleveCourant()};
}
}  // namespace

class TImprimableDiplomeEleve : public TImprimableOldListe {
 public:
  enum TColonneDiplomeEleve { ColNom, ColNaissance, ColDiplomes, ColTD, ColOptions, ColEmail };
  using TImprimableOldListe::TImprimableOldListe;
  // Lignes refers to Listes by index: Liste gives the list and Eleve the student in it; a negative
  // Liste stands for no list.
  std::vector<lr::TLigneEleves> Lignes;
  std::vector<TListeDiplomeEleve> Listes;
  bool ParDiplome = true, TD = true, Options = true, Email = false;

  void DeclarerColonnes() override {
    const lr::TUnitesColonnesEleves u = lr::UnitesColonnesEleves(ParDiplome, TD, Options, Email);
    // Tenths of a millimetre for one unit, rounded down: 190 mm and 18 units give 1900 / 18 = 105,
    // so the columns fill 1890 and 10 stay unused. The minimum of 1 avoids dividing by zero.
    const int32_t unite = int32_t(LargeurUtileMm() * 10) / std::max(1, u.Total());
    colonnes_.clear();
    auto colonne = [&](TColonneDiplomeEleve quoi, int32_t unites) {
      // A column with no units is not declared, so the numbers of the columns that follow move
      // down.
      if (unites <= 0) return;
      colonnes_.push_back(quoi);
      // k counts from 1 and is the column's place in colonnes_, not its enum value.
      const int32_t k = int32_t(colonnes_.size());
      AjouterColonneRoutine(
          [this, k](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(k, ligne, nature, r, p);
          },
          unites * unite);
    };
    colonne(ColNom, u.Nom);
    colonne(ColNaissance, u.Naissance);
    colonne(ColDiplomes, u.Diplomes);
    colonne(ColTD, u.TD);
    colonne(ColOptions, u.Options);
    colonne(ColEmail, u.Email);
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  bool NomDocument(int32_t page, std::string& nom) override {
    const auto diplome = [this](const auto& l) -> uint32_t {
      return l.Liste >= 0 ? Listes[size_t(l.Liste)].Ressource : 0;
    };
    return NomDocumentDesLignes(Lignes, diplome, OptionsOld().LignesParPage, page, nom);
  }

 private:
  QString Titre(TColonneDiplomeEleve quoi, int32_t largeur, const QFontMetrics& mesure) const {
    auto catalogue = [&](const char* id) { return TitreCatalogue(13, id, largeur, mesure); };
    switch (quoi) {
      case ColNom: return catalogue("ColEleveNom");
      case ColNaissance: return catalogue("ColEleveNaissance");
      case ColDiplomes: return catalogue("ColEleveClasse");
      case ColTD: return Q(SupConstTd2);
      case ColOptions: return Q(ImpressionOptions);
      default: return Q(GroupeEleveEmail);
    }
  }

  void Dessiner(int32_t k, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    // Row numbers count from 1, so row 1 is Lignes[0]; a number out of range draws nothing.
    if (!(nature & kNatureDonnee) || courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const lr::TLigneEleves& l = Lignes[size_t(courante_ - 1)];
    const TColonneDiplomeEleve quoi = colonnes_[size_t(k - 1)];
    const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
    switch (l.Genre) {
      case lr::kEleveEntete: {
        // The first column writes the heading across the whole row; without this test it would be
        // drawn again for the other columns.
        if (k != 1) return;
        const TListeDiplomeEleve& liste = Listes[size_t(l.Liste)];
        // A list named L1 with 24 students reads "L1  (24)"; the count is that of the whole list,
        // even on a continued page.
        QString texte = Q(liste.Nom) + QStringLiteral("  (") + QString::number(liste.Eleves.size()) + ')';
        if (l.Suite) texte += QStringLiteral(" - ") + Q(SupImpressionSuite);
        EcrireTitreListeEleves(*this, p, r, ligne, int32_t(colonnes_.size()),
                               G(liste.Genre) == G::Classe ? kStyleGras : kStyleItalique, texte);
        return;
      }
      case lr::kEleveTitres:
        EcrireTitreColonneImp(*this, p, r, [&](int32_t largeur, const QFontMetrics& mesure) {
          return Titre(quoi, largeur, mesure);
        });
        return;
      case lr::kEleve: {
        const TEleveDiplomeImp& e = Listes[size_t(l.Liste)].Eleves[size_t(l.Eleve)];
        // Indexed by the enum, so this array must keep the order of TColonneDiplomeEleve.
        const std::string* textes[] = {&e.Nom, &e.Naissance, &e.Diplomes, &e.TD, &e.Options, &e.Email};
        const QString texte = Q(*textes[quoi]);
        if (quoi != ColEmail) {
          EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, texte);
          return;
        }
        // The address is never cut: its font shrinks, down to 3 points.
        p.save();
        QFont f = p.font();
        const int32_t marge = 2 * p.fontMetrics().horizontalAdvance('i');
        // At most 40 steps, so the loop ends even if a step no longer makes the text narrower.
        for (int32_t n = 0; n < 40 && QFontMetrics(f, p.device()).horizontalAdvance(texte) > r.Largeur() - marge;
             ++n) {
          // pointSizeF is -1 for a font sized in pixels; the size is then converted at 96 pixels
          // an inch, so 12 pixels count as 9 points.
          const double points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96;
          if (points <= 3) break;
          ChangerTaillePolice(f, p, -1);
        }
        p.setFont(f);
        EcrireCellule(p, r, false, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, texte);
        p.restore();
        return;
      }
      default: return;
    }
  }
  std::vector<TColonneDiplomeEleve> colonnes_;
  int32_t courante_ = 0;
};

TFicheImpDiplomeEleve::TFicheImpDiplomeEleve(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Intituler("FicheImpDiplomeEleve", GroupeEleveTitreFenetre, GroupeEleveTitrePage);
  const bool parties = TOutils::AvecSousElements(kListeDiplomesEleves);
  Taille = {555, parties ? 598 : 576};
  // The totals hide how many diplomas, TD groups and options a choice
  // holds: the panel's detail line tells them.
  AvecDetailRessources = parties;
  if (DecomptesDuGenreListe(kListeDiplomesEleves)[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

TFicheImpDiplomeEleve::~TFicheImpDiplomeEleve() = default;

std::unique_ptr<TRapportListeVT> TFicheImpDiplomeEleve::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

void TFicheImpDiplomeEleve::ApresChargement() {
  const TChoixListesEleves choix{&UneListeParDiplome, &UneListeParPage, &AvecTD, &AvecOptions, &AvecEmail};
  // Saved choices are read before the boxes are created below. The structure carries the addresses
  // of the window's five flags, and done passes the same key and order when it saves.
  if (TProprietes* p = ProprietesDefinition) ChargerChoixListesEleves(*p, "AvecUneListeParDiplome", choix);
  FixerDecomptes(*Panneau(), DecomptesDuGenreListe(kListeDiplomesEleves));
  const bool parties = TOutils::AvecSousElements(kListeDiplomesEleves);
  if (parties) {
    TypeDecomptesChoix d;
    TListeImp::DecompterDonneesDuGenre(kListeDiplomesEleves, d);
    for (uint8_t choix = 0; choix < 3; ++choix)
      Panneau()->FixerTexteDetail(choix, QString::fromStdString(LibelleDecompte(d, kListeDiplomesEleves, choix, " - ", true)));
  }
  std::tie(parDiplome_, parPage_) = CreerCasesListesEleves(
      this, *Panneau(),
      Q(parties ? EcrImpDiplomeEleveUneListeParDiplomeTDOption : EcrImpDiplomeEleveUneListeParDiplome), choix);
}

void TFicheImpDiplomeEleve::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  // The choices are saved whatever the result, so closing without printing keeps them too.
  if (TProprietes* p = ProprietesDefinition)
    SauverChoixListesEleves(*p, "AvecUneListeParDiplome",
                            {&UneListeParDiplome, &UneListeParPage, &AvecTD, &AvecOptions, &AvecEmail});
}

std::vector<TListeDiplomeEleve> TFicheImpDiplomeEleve::Listes(int choix, bool uneListeParDiplome) {
  TCardinalDynArray numeros;
  TListeImp::ListeRessources(uint8_t(G::Classe), uint8_t(choix), numeros);
  // The current resource and student are put back on return, since the walk below moves through
  // the records.
  TPositionXi ressource(XiRessource);
  TPositionXi eleve(XiEleve);
  auto eleves = [](const std::vector<uint32_t>& ressources) {
    // Starts empty on each call, so a student is kept once within a list but can appear in several
    // lists when one is made per resource.
    std::set<uint32_t> vus;
    std::vector<TEleveDiplomeImp> v;
    for (uint32_t r : ressources)
      for (uint32_t e : ElevesDeLaRessource(r))
        if (vus.insert(e).second && XiLire(XiEleve, e)) v.push_back(EleveCourantImp(e));
    // Names are compared by the rules of the user's language, and students with the same name stay
    // in the order they were found.
    std::stable_sort(v.begin(), v.end(), [](const TEleveDiplomeImp& a, const TEleveDiplomeImp& b) {
      return QString::localeAwareCompare(Q(a.Nom), Q(b.Nom)) < 0;
    });
    return v;
  };
  std::vector<TListeDiplomeEleve> listes;
  // With no resource chosen this branch still returns one empty list, while the loop below returns
  // none.
  if (!uneListeParDiplome) {
    TListeDiplomeEleve tous;
    tous.Eleves = eleves(std::vector<uint32_t>(numeros.begin(), numeros.end()));
    listes.push_back(std::move(tous));
    return listes;
  }
  for (uint32_t n : numeros) {
    TListeDiplomeEleve l;
    l.Ressource = n;
    l.Genre = uint8_t(TRessource::Genre(n));
    l.Nom = LibelleDiplomeSelonAffichage(n, false, GA_Liste);
    l.Eleves = eleves({n});
    listes.push_back(std::move(l));
  }
  return listes;
}

bool TFicheImpDiplomeEleve::Imprimer(int numeroBouton) {
  Construire();
  TImprimableDiplomeEleve& imp = *imprimable_;
  TRapportOldListeVT& rapport = *Rapport();
  // One document a resource: one list a resource, a page each, for this
  // run only.
  const bool unDocument = imp.UnDocumentParRessource();
  // Worked out in locals, so the window's own choices and its saved settings stay as they were.
  const bool parDiplome = UneListeParDiplome || unDocument, parPage = UneListeParPage || unDocument;
  imp.ParDiplome = parDiplome;
  imp.TD = AvecTD;
  imp.Options = AvecOptions;
  imp.Email = AvecEmail;
  rapport.Options().Titre = GroupeEleveTitreDocument.Texte();
  const TFinDeRapport fin{rapport, [&imp] {
    imp.Listes.clear();
    imp.Lignes.clear();
  }};
  rapport.AfficherPatience(3);
  // The column flags are set before this call and LignesParPage is read after it, for the layout
  // of the rows.
  rapport.Mesurer();
  imp.Listes = Listes(Panneau()->ChoixDonnees(), parDiplome);
  // The layout needs just the sizes of the lists: 24 and 10 students give {24, 10}, and the rows
  // returned refer to the lists by index.
  std::vector<int32_t> nombres;
  for (const auto& l : imp.Listes) nombres.push_back(int32_t(l.Eleves.size()));
  imp.Lignes = lr::LignesEleves(nombres, parDiplome, parPage, imp.OptionsOld().LignesParPage);
  return rapport.Imprimer(numeroBouton == 1, int32_t(imp.Lignes.size()));
}

}  // namespace vt
