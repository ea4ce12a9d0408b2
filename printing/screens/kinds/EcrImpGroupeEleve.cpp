/*
 * Prints the students of the chosen groups, either one list for each resource or a single list for
 * all. Listes gathers the students and their texts from the database, impgroupes::LignesEleves
 * lays them out as title, heading and student rows, and the printable draws one row at a time,
 * column by column. The rows point into the gathered lists, so the lists must be stored in the
 * printable before the rows are made. The user's choices are loaded when the screen is built,
 * changed by the check boxes and written back when it closes. The helpers that load, save and show
 * those choices take pointers to the flags, so that another print can use them with its own.
 */
#include "printing/screens/kinds/EcrImpGroupeEleve.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <set>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kListeGroupesEleves = 6;

// The student's cells: name, birth date, groups, diplomas, TD, options, e-mail.
std::vector<std::string> TextesEleveCourant(uint32_t eleve) {
  // The first six texts follow the order of TTexteEleve, whose values index them. The label goes
  // last so that Listes can take it off the end. The calls without an argument work on the current
  // student record, so the student must have been read with XiLire just before.
  return {DateNaissanceEleveCourant(), TexteGroupesEleveCourant(), TexteClassesEleveCourant(),
          TexteTDEleveCourant(),       TexteOptionsEleveCourant(), EmailEleveCourant(),
          LibelleEtudiantSelonAffichage(eleve)};
}
// Also the codes kept in colonnes_, where -1 stands for the name, which is not among the texts.
enum TTexteEleve : size_t { Naissance, Groupes, Classes, TD, Options, Email };
}  // namespace

// Draws the rows made by Imprimer. The flags must be set before the columns are declared, since
// they decide which columns exist and how wide they are.
class TImprimableGroupeEleve : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  // Refilling Listes leaves these rows pointing at students that are gone, until they are made
  // again.
  std::vector<impgroupes::TLigneEleves> Lignes;
  std::vector<impgroupes::TListeGroupe> Listes;  // the students the rows point at
  bool ParGroupe = true, TD = true, Options = true, Email = false;

  void DeclarerColonnes() override {
    // Each width is a multiple of u. With one list a group, TD and options but no e-mail, the
    // columns take 2 + 1 + 2 + 2 + 2 = 9 units; a single list adds 2 for the groups, and the
    // e-mail adds 3.
    const int32_t u = impgroupes::UniteColonnesEleves(int32_t(LargeurUtileMm() * 10), ParGroupe, TD, Options, Email);
    colonnes_.clear();
    // Records what the column shows and gives its routine the column's position, counted from 1.
    // Positions shift with the options: Classes is column 3 with one list a group, but column 4
    // when Groupes comes before it.
    auto colonne = [&](int32_t quoi, int32_t largeur) {
      colonnes_.push_back(quoi);
      const int32_t k = int32_t(colonnes_.size());
      AjouterColonneRoutine(
          [this, k](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            Dessiner(k, ligne, nature, r, p);
          },
          largeur);
    };
    colonne(-1, 2 * u);
    colonne(Naissance, u);
    if (!ParGroupe) colonne(Groupes, 2 * u);
    colonne(Classes, 2 * u);
    if (TD) colonne(TTexteEleve::TD, 2 * u);
    if (Options) colonne(TTexteEleve::Options, 2 * u);
    if (Email) colonne(TTexteEleve::Email, 3 * u);
  }
  // numero counts from 1; Dessiner subtracts 1 to reach the row.
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  bool NomDocument(int32_t page, std::string& nom) override {
    return NomDocumentDesLignes(
        Lignes, [](const auto& l) { return l.Ressource; }, OptionsOld().LignesParPage, page, nom);
  }

 private:
  // The column's width and font metrics are passed on to the catalogue, while the last three
  // headings are fixed texts. The default case is the e-mail column.
  QString Entete(int32_t quoi, int32_t largeur, const QFontMetrics& mesure) const {
    auto catalogue = [&](const char* id) { return TitreCatalogue(13, id, largeur, mesure); };
    switch (quoi) {
      case -1: return catalogue("ColEleveNom");
      case Naissance: return catalogue("ColEleveNaissance");
      case Groupes: return catalogue("ColEleveGroupes");
      case Classes: return catalogue("ColEleveClasse");
      case TTexteEleve::TD: return Q(SupConstTd2);
      case TTexteEleve::Options: return Q(ImpressionOptions);
      default: return Q(GroupeEleveEmail);
    }
  }
  void Dessiner(int32_t k, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    using namespace impgroupes;
    // The initial courante_ of 0 is refused here, as is a number past the last row.
    if (!(nature & kNatureDonnee) || courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneEleves& l = Lignes[size_t(courante_ - 1)];
    const int32_t quoi = colonnes_[size_t(k - 1)];
    const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
    switch (l.Genre) {
      case TitreListe: {
        // The title spans the whole table, so the first column draws it and the others must leave
        // it alone, or it would be written once for each column.
        if (k != 1) return;
        const auto genre = TypeGenreRessource(l.GenreRessource);
        // Groups are bold, classes bold italic, and other kinds italic only.
        const int32_t style = genre == TypeGenreRessource::Groupe    ? kStyleGras
                              : genre == TypeGenreRessource::Classe ? kStyleGras | kStyleItalique
                                                                    : kStyleItalique;
        EcrireTitreListeEleves(*this, p, r, ligne, int32_t(colonnes_.size()), style, Q(l.Titre));
        return;
      }
      case Entetes:
        EcrireTitreColonneImp(*this, p, r, [&](int32_t largeur, const QFontMetrics& mesure) {
          return Entete(quoi, largeur, mesure);
        });
        return;
      case LigneEleve: {
        if (!l.Eleve) return;
        const auto& t = l.Eleve->Textes;
        // A negative code is the name; a code past the end of the texts gives an empty cell
        // instead of reading out of bounds.
        const QString texte = quoi < 0 ? Q(l.Eleve->Nom) : size_t(quoi) < t.size() ? Q(t[size_t(quoi)]) : QString();
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, texte);
        return;
      }
      default: return;
    }
  }
  std::vector<int32_t> colonnes_;
  int32_t courante_ = 0;
};

TFicheImpGroupeEleve::TFicheImpGroupeEleve(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 635};
  Intituler("FicheImpGroupeEleve", GroupeEleveTitreFenetre, GroupeEleveTitrePage);
  if (DecomptesDuGenreListe(kListeGroupesEleves)[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpGroupeEleve::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

// Without a saved value each choice is on, except the e-mail column. The caller names the first
// key only; the other four are the same for every print that calls this, and must match those in
// SauverChoixListesEleves.
void ChargerChoixListesEleves(const TProprietes& p, const char* cleUneListe, const TChoixListesEleves& c) {
  *c.UneListe = p.LireBoolean(cleUneListe, true);
  *c.ParPage = p.LireBoolean("AvecUneListeParPage", true);
  *c.TD = p.LireBoolean("AvecColTD", true);
  *c.Options = p.LireBoolean("AvecColOption", true);
  *c.Email = p.LireBoolean("AvecColEmail", false);
}

void SauverChoixListesEleves(TProprietes& p, const char* cleUneListe, const TChoixListesEleves& c) {
  p.DefinirValeur(cleUneListe, ValeurPropDepuisBoolean(*c.UneListe));
  p.DefinirValeur("AvecUneListeParPage", ValeurPropDepuisBoolean(*c.ParPage));
  p.DefinirValeur("AvecColTD", ValeurPropDepuisBoolean(*c.TD));
  p.DefinirValeur("AvecColOption", ValeurPropDepuisBoolean(*c.Options));
  p.DefinirValeur("AvecColEmail", ValeurPropDepuisBoolean(*c.Email));
}

void EcrireTitreListeEleves(const TImprimableOldListe& imprimable, QPainter& p, const TRectImp& r, int32_t ligne,
                            int32_t colonnes, int32_t style, const QString& texte) {
  // Works on a copy, widened from the first column to the last, because r covers a single cell.
  TRectImp z = r;
  imprimable.ColonnesRect(z, 1, colonnes);
  imprimable.LignesRect(z, ligne, ligne + 1);
  // The larger font is confined between save and restore, so the rows drawn next keep their size.
  p.save();
  QFont f = p.font();
  ChangerTaillePolice(f, p, 1);
  p.setFont(f);
  imprimable.EcrireCellule(p, z, true, kCouleurNoire, style, kCouleurBlanche, 0, Qt::AlignLeft | Qt::AlignVCenter,
                           texte);
  p.restore();
}

// The boxes write straight through the pointers in c, so the flags must live as long as contexte,
// whose destruction ends the connections. The struct itself may be a temporary: the handlers copy
// the pointers out of it. They listen to clicked, which setChecked does not emit, so setting a box
// from code leaves its flag as it was.
std::pair<QCheckBox*, QCheckBox*> CreerCasesListesEleves(QObject* contexte, TQLSkinImprimanteListe& panneau,
                                                         const QString& libelleUneListe, const TChoixListesEleves& c) {
  // The layout's boxes one under the other (the second follows the first),
  // the columns' side by side.
  auto boite = [&](const TChaineRessource& titre, bool enLigne) {
    auto* g = new QGroupBox(" " + Q(titre) + " ");
    if (enLigne) new QHBoxLayout(g);
    else new QVBoxLayout(g);
    return g;
  };
  auto caseACocher = [&](QGroupBox* g, const QString& libelle, bool* valeur) {
    auto* k = new QCheckBox(libelle, g);
    k->setChecked(*valeur);
    g->layout()->addWidget(k);
    return k;
  };
  QGroupBox* disposition = boite(ImpressionDisposition, false);
  QCheckBox* uneListe = caseACocher(disposition, libelleUneListe, c.UneListe);
  QCheckBox* parPage = caseACocher(disposition, Q(ImpressionUneListeParPage), c.ParPage);
  parPage->setEnabled(*c.UneListe);
  bool* v = c.UneListe;
  QObject::connect(uneListe, &QCheckBox::clicked, contexte, [v, parPage](bool coche) {
    *v = coche;
    // Only the box is greyed; the page choice keeps its value and comes back when the first box is
    // ticked again.
    parPage->setEnabled(coche);
  });
  QGroupBox* colonnes = boite(GroupeEleveColonnes, true);
  for (auto [libelle, valeur] : {std::pair{&SupConstTd2, c.TD}, std::pair{&ImpressionOptions, c.Options},
                                 std::pair{&GroupeEleveEmail, c.Email}}) {
    QCheckBox* k = caseACocher(colonnes, Q(*libelle), valeur);
    bool* w = valeur;
    QObject::connect(k, &QCheckBox::clicked, contexte, [w](bool coche) { *w = coche; });
  }
  bool* page = c.ParPage;
  QObject::connect(parPage, &QCheckBox::clicked, contexte, [page](bool coche) { *page = coche; });
  panneau.PlacerCoteACoteDansMiseEnPage({disposition, colonnes});
  return {uneListe, parPage};
}

void TFicheImpGroupeEleve::ApresChargement() {
  const TChoixListesEleves choix{&UneListeParGroupe, &UneListeParPage, &AvecTD, &AvecOptions, &AvecEmail};
  // Must come before the boxes are created, because they take their initial state from these
  // flags. Without a property set the defaults of the class stand.
  if (TProprietes* p = ProprietesDefinition) ChargerChoixListesEleves(*p, "AvecUneListeParGroupe", choix);
  FixerDecomptes(*Panneau(), DecomptesDuGenreListe(kListeGroupesEleves));
  const bool composantes = TOutils::AvecSousElements(kListeGroupesEleves);
  parPage_ = CreerCasesListesEleves(this, *Panneau(),
                                    Q(composantes ? EcrImpGroupeEleveUneListeParGroupeDIplomeTDOption
                                                  : EcrImpGroupeEleveUneListeParGroupe),
                                    choix)
                 .second;
}

// The result is not looked at, so the choices are saved whichever way the screen is closed.
void TFicheImpGroupeEleve::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  if (TProprietes* p = ProprietesDefinition)
    SauverChoixListesEleves(*p, "AvecUneListeParGroupe",
                            {&UneListeParGroupe, &UneListeParPage, &AvecTD, &AvecOptions, &AvecEmail});
}

std::vector<impgroupes::TListeGroupe> TFicheImpGroupeEleve::Listes(int choix) const {
  TCardinalDynArray numeros;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Groupe), uint8_t(choix), numeros);
  std::vector<impgroupes::TListeGroupe> listes;
  TPositionXi ressource(XiRessource);
  TPositionXi eleve(XiEleve);
  for (uint32_t n : numeros) {
    // An entry whose resource cannot be read is left out altogether, whereas one that has no
    // students still gives a list.
    if (!XiLire(XiRessource, n)) continue;
    impgroupes::TListeGroupe l;
    l.Genre = uint8_t(XiRessource->genre);
    l.Numero = n;
    l.Nom = XiRessource->nom.Texte();
    // A group's students are its components'; the others' their own.
    TCardinalDynArray sources;
    if (XiRessource->genre == TypeGenreRessource::Groupe) ComposantesDuGroupe(n, sources);
    else sources.push_back(n);
    // One set for each list: components holding students 4, 7 and 7, 9 give 4, 7, 9, while a
    // student who belongs to two groups still appears in both lists.
    std::set<uint32_t> vus;
    for (uint32_t s : sources)
      for (uint32_t e : ElevesDeLaRessource(s))
        if (vus.insert(e).second && XiLire(XiEleve, e)) {
          std::vector<std::string> textes = TextesEleveCourant(e);
          // The name is copied before pop_back destroys it. What remains is exactly the six texts
          // TTexteEleve indexes.
          const std::string nom = textes.back();
          textes.pop_back();
          l.Eleves.push_back({e, nom, std::move(textes)});
        }
    listes.push_back(std::move(l));
  }
  return listes;
}

bool TFicheImpGroupeEleve::Imprimer(int numeroBouton) {
  Construire();
  // One document a group: one list a group, a page each, for this run only.
  const bool unDocument = imprimable_->UnDocumentParRessource();
  // Locals, not the members: the members hold the user's own choices, which done() will save. With
  // both choices off and one document a group, both locals are true while the members stay false.
  const bool parGroupe = UneListeParGroupe || unDocument, parPage = UneListeParPage || unDocument;
  imprimable_->ParGroupe = parGroupe;
  imprimable_->TD = AvecTD;
  imprimable_->Options = AvecOptions;
  imprimable_->Email = AvecEmail;
  Rapport()->Options().Titre = GroupeEleveTitreDocument.Texte();
  // Stored before the run because the callback below builds rows that point into it.
  imprimable_->Listes = Listes(Panneau()->ChoixDonnees());
  // The rows are made in the callback rather than here, as their layout depends on the
  // LignesParPage read at that moment.
  return ExecuterListeOld(*Rapport(), *imprimable_, numeroBouton, [&] {
    imprimable_->Lignes = impgroupes::LignesEleves(imprimable_->Listes, imprimable_->OptionsOld().LignesParPage,
                                                   parGroupe, parPage, SupImpressionSuite.Texte());
  });
}

}  // namespace vt
