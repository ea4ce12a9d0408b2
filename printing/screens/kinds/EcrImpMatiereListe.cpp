/*
 * Prints the list of subjects in the columns laid out in the panel's editor. Imprimer walks the
 * chosen subjects and formats each into a TLigneMatiereImp, so drawing a cell needs no database
 * access. The printable declares one column for each drawable column of the editor, then draws
 * titles and rows on request by switching on the column's kind. The family shown in the lists
 * supplies both the title and the content of the family column. The column manager, created once
 * the panel is loaded, decides which columns are offered or compulsory.
 */
#include "printing/screens/kinds/EcrImpMatiereListe.h"

#include "printing/screens/kinds/ImpressionListeRessources.h"

#include <QPainter>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "data/commun/TableEntite.h"
#include "data/familles/SupFamille.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/rules/ColonnesMatiereListe.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using impmatieres::TColonneMatiere;

// One printed row, formatted once when the run starts.
struct TLigneMatiereImp {
  uint32_t Couleur = 0;
  // An empty text prints as an empty cell. Familles is not set by LigneDe: Imprimer adds it, since
  // it takes a further read of the subject table.
  QString Code, Libelle, Familles, LibelleLong, MaxJour, MaxHebdo, Coefficient, Proprietaire, Identifiant;
  bool Imprimable = false, Visible = false, Publiable = false;
};



namespace {
constexpr uint8_t kGenreMatieres = 1;  // the subject list and its print kind

// The family the lists show for the subjects: its place among the
// subjects' families (from 1), the user's as kept with his screen states;
// 0 for none.
uint32_t FamilleAffichee() {
  const auto& affichees = EtatsEcransParametres().FamillesAffichees;
  // A state table too short to hold the subjects' entry counts as no family shown.
  return size_t(GF_Matieres) < affichees.size() ? affichees[size_t(GF_Matieres)] : 0;
}

// The name of that family, empty when it does not exist.
QString NomFamilleAffichee() {
  const uint32_t rang = FamilleAffichee();
  if (rang == 0 || !XiFamille) return {};
  TPositionXi position(XiFamille);
  // A rank that no longer matches a family gives an empty name, which callers take as the sign to
  // use the column's ordinary title.
  return PositionnerFamilleDuGenreAuRang(rang, GF_Matieres) ? Q(NomFamilleCourante()) : QString();
}

// The subject's rubrics in the family shown, joined by ", ".
QString SousFamillesDe(uint32_t matiere, uint32_t rangFamille) {
  // The subject is loaded first because LibelleSousFamilles receives no subject number and works
  // on the current record. Rank 0 returns before any read. The table is left on this subject, so
  // the caller looks after its position.
  if (rangFamille == 0 || !XiMatiere || !XiLire(XiMatiere, matiere)) return {};
  std::string texte;
  LibelleSousFamilles(rangFamille, GF_Matieres, false, texte);
  return Q(texte);
}

// Turns a record into display texts without touching the tables. The stored flag is NonImprimable,
// so the printed mark is its opposite: 0 gives a mark, another value gives none.
TLigneMatiereImp LigneDe(const TypeMatiereXi& m) {
  TLigneMatiereImp l;
  l.Couleur = m.Couleur;
  l.Code = Q(m.Code.Texte());
  l.Libelle = Q(m.Libelle.Texte());
  l.LibelleLong = Q(m.NomComplet.Texte());
  // A maximum of 0 is left blank instead of being written as a zero duration; the same goes for
  // the weekly one.
  l.MaxJour = m.MaxHeuresJour ? Q(LibelleHeure(2 * m.MaxHeuresJour)) : QString();
  l.MaxHebdo = m.MaxHeuresHebdo ? Q(LibelleHeure(2 * m.MaxHeuresHebdo)) : QString();
  l.Coefficient = TexteCentiemes(m.Coefficient);
  TypeReferenceUtilisateur proprietaire = m.Proprietaire;
  l.Proprietaire = Q(proprietaire.EnChaine());
  l.Identifiant = Q(m.Identifiant.Texte());
  l.Imprimable = m.NonImprimable == 0;
  l.Visible = m.Visible != 0;
  l.Publiable = m.EstPublie != 0;
  return l;
}

// Puts the subject list's column rules in place of the general ones. Both answers depend on the
// column's identifier, and availability also on the CFA condition in force at the time of the
// call.
class TGestionnaireColonnesMatiereListe : public TGestionnaireColonnes {
 public:
  using TGestionnaireColonnes::TGestionnaireColonnes;
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    // The subjects carry coefficients in an apprenticeship centre's base
    // alone, as the subject list shows them.
    return impmatieres::ColonneDisponible(c.Identifiant.Texte(), ConditionsColonnesCourantes().CFA);
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    return impmatieres::ColonneObligatoire(c.Identifiant.Texte());
  }
};

QString TitreColonne(const std::string& id, int32_t largeur, const QFontMetrics& mesure) {
  return TitreCatalogue(kGenreMatieres, id, largeur, mesure);
}

// The titles of the layout editor's columns: bold; the colour and visible
// columns show their picture, the family column the family the lists show.
void DessinerTitreEditeur(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                          TListKvdDrawState) {
  // Nothing is painted when the list is null or of another class, when it has no canvas, or when
  // no column stands at this position.
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste ? liste->Canvas() : nullptr;
  const TInfoColonne* c = l ? l->ColonneALaPosition(aCol) : nullptr;
  if (!p || !c) return;
  const std::string id = c->Identifiant.Texte();
  const TColonneMatiere colonne = impmatieres::ColonneDeIdentifiant(id);
  const char* image = colonne == TColonneMatiere::Couleur   ? "PaletteDesCouleurs"
                      : colonne == TColonneMatiere::Visible ? "Oeil"
                                                            : nullptr;
  // A null image leaves the title to the callback, which runs with the font's measure and can pick
  // a title that fits the width less 8.
  DessinerTitreEditeurImpression(*p, rect, image, [&](const QFontMetrics& mesure) {
    QString titre = colonne == TColonneMatiere::Famille ? NomFamilleAffichee() : QString();
    if (titre.isEmpty()) titre = TitreColonne(id, rect.width() - 8, mesure);
    return titre;
  });
}
}  // namespace

// Draws prepared rows in the layout chosen in the editor. Lignes and TitreFamille must be set
// before the run; the row to draw is the one last given to PositionnerArticle.
class TImprimableMatieresListe : public TImprimableOldListe {
 public:
  // The editor is held by reference and read again when columns are declared, so it must outlive
  // the printable.
  TImprimableMatieresListe(TRapport& rapport, TQLSkinListeParametrable& editeur)
      : TImprimableOldListe(rapport), editeur_(editeur) {}

  std::vector<TLigneMatiereImp> Lignes;
  // The family column's title: the name of the family shown, else the
  // column's own title.
  QString TitreFamille;

  void DeclarerColonnes() override {
    // Editor columns are numbered from 1 and declared in that order, which becomes the order on
    // paper.
    const int32_t n = editeur_.NombreColonnesDansZone();
    for (int32_t i = 1; i <= n; ++i) {
      const std::string id = editeur_.IdentifiantColonne(i).toStdString();
      const TColonneMatiere c = impmatieres::ColonneDeIdentifiant(id);
      // An offered column without a drawing routine prints nothing.
      if (c == TColonneMatiere::Aucune) continue;
      // The kind and identifier are captured by copy, as they are locals of a loop that ends
      // before the routine is called.
      AjouterColonneRoutine(
          [this, c, id](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            DessinerCellule(c, id, nature, r, p);
          },
          editeur_.LargeurColonneImprimee(i));
    }
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void DessinerCellule(TColonneMatiere c, const std::string& id, uint16_t nature, const TRectImp& r, QPainter& p) {
    const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter,
                  centre = Qt::AlignCenter;
    // Titles are dealt with before the row check below, because they belong to no row and must
    // appear whatever courante_ holds.
    if (nature & kNatureTitre) {
      // The colour column's title is the palette, the visible one's the eye
      // (its title in black and white).
      const bool palette = c == TColonneMatiere::Couleur;
      if (palette || (c == TColonneMatiere::Visible && !EnNoirEtBlanc())) {
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurArgent, 15, centre, QString());
        TRectImp carre;
        TDessinImp::CarreCentre(r, carre, 0.875);
        TDessinImp::DessinerImage(p, carre, QColor(192, 192, 192), false,
                                  ImageColonne(palette ? "PaletteDesCouleurs" : "Oeil"));
        return;
      }
      EcrireTitreColonneImp(*this, p, r, [&](int32_t largeur, const QFontMetrics& mesure) {
        return c == TColonneMatiere::Famille && !TitreFamille.isEmpty() ? TitreFamille
                                                                         : TitreColonne(id, largeur, mesure);
      });
      return;
    }
    // Row numbers start at 1, so both 0, the value before the first positioning, and a number past
    // the last row draw nothing.
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneMatiereImp& l = Lignes[size_t(courante_ - 1)];
    auto texte = [&](const QString& t, int32_t format) {
      EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, format, t);
    };
    // A yes/no cell has three outcomes: an empty framed cell for no, the text nb for yes in black
    // and white, and the picture for yes in colour. The empty cell is written before the picture,
    // as its white background would otherwise cover it.
    auto marque = [&](bool oui, const char* image, const QString& nb) {
      if (!oui) return texte(QString(), gauche);
      if (EnNoirEtBlanc()) return texte(nb, centre);
      texte(QString(), gauche);
      TRectImp carre;
      TDessinImp::CarreCentre(r, carre, 0.875);
      TDessinImp::DessinerImage(p, carre, QColor(255, 255, 255), false, ImageColonne(image));
    };
    switch (c) {
      case TColonneMatiere::Couleur:
        // The fill comes before the borders so that it does not paint over them.
        PeindreFond(p, r, true, l.Couleur);
        TracerBordures(p, r, kCouleurNoire, 15);
        break;
      case TColonneMatiere::Code: texte(l.Code, gauche); break;
      case TColonneMatiere::Libelle: texte(l.Libelle, gauche); break;
      case TColonneMatiere::LibelleLong: texte(l.LibelleLong, gauche); break;
      case TColonneMatiere::Famille: texte(l.Familles, gauche); break;
      case TColonneMatiere::Coefficient: texte(l.Coefficient, droite); break;
      case TColonneMatiere::MaxHeuresJour: texte(l.MaxJour, droite); break;
      case TColonneMatiere::MaxHeuresHebdo: texte(l.MaxHebdo, droite); break;
      case TColonneMatiere::Proprietaire: texte(l.Proprietaire, gauche); break;
      case TColonneMatiere::Identifiant: texte(l.Identifiant, gauche); break;
      case TColonneMatiere::Imprimable: marque(l.Imprimable, "CocheVerte", Q(EcrImpMatiereListeEstImprimable)); break;
      case TColonneMatiere::Visible: marque(l.Visible, "Oeil", Q(EcrImpMatiereListeEstImprimable)); break;
      case TColonneMatiere::Publiable: marque(l.Publiable, "Publiable", QStringLiteral("X")); break;
      // DeclarerColonnes skips this kind, so no declared column reaches this case.
      case TColonneMatiere::Aucune: break;
    }
  }

  TQLSkinListeParametrable& editeur_;
  int32_t courante_ = 0;
};

TFicheImpMatiereListe::TFicheImpMatiereListe(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 635};
  AvecContenu = true;
  Intituler("FicheImpMatiereListe", EcrImpMatiereListeTitreFenetre, EcrImpMatiereListeTitrePage);
  // The code 1 counts the whole list here, so printing is refused when there are no subjects at
  // all, not when just the selection or extraction is empty.
  if (NombreMatieres(1) == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpMatiereListe::CreerRapport() {
  // The printable is tied to the panel's layout editor, whose columns it reads in
  // DeclarerColonnes.
  return CreerRapportEtImprimable(imprimable_, *Panneau()->ListeParametrable());
}

void TFicheImpMatiereListe::ApresChargement() {
  Panneau()->FixerNombreSelection(uint32_t(InfosListe(kGenreMatieres).Selection.size()), true);
  // NombreMatieres has codes of its own: 2 for the extraction and 1 for the whole.
  // MatieresAImprimer uses them the other way round, so the two must not be mixed up.
  Panneau()->FixerNombreExtraction(NombreMatieres(2), true);
  Panneau()->FixerNombreTout(NombreMatieres(1), true);
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesMatiereListe>(
      Panneau()->Transfert(), kGenreMatieres, Panneau()->ListeParametrable()->Liste());
  // The lists are built while the manager is still held here; the next line hands its ownership to
  // the base class and leaves this pointer empty.
  gestionnaire->ConstruireListes(&DessinerTitreEditeur);
  FixerGestionnaire(std::move(gestionnaire));
}

std::vector<uint32_t> TFicheImpMatiereListe::MatieresAImprimer(int choix) {
  // The selection is returned as it is, in its own order: neither the filters nor the sort below
  // apply to it.
  if (choix == 0) return InfosListe(kGenreMatieres).Selection;
  // The subjects the list shows (extracted ones for the extraction), in its
  // order; nothing is marked, so nothing has to be put back.
  TCardinalDynArray numeros;
  ListerMatieres(numeros);
  const uint32_t defaut = NumeroMatiereParDefaut();
  std::vector<std::pair<int32_t, uint32_t>> cles;
  for (uint32_t n : numeros) {
    TypeMatiereXi m{};
    // The tests run from left to right, so the fields of m are looked at only after a successful
    // read. The default subject and invisible ones are left out of both choices; Extrait matters
    // for choice 1 alone.
    if (n == defaut || !TMatiere::Lire(n, m) || m.Visible == 0 || (choix == 1 && m.Extrait == 0)) continue;
    const int32_t cle = m.CleTri;  // read out of the packed record first
    cles.push_back({cle, n});
  }
  // The sort key goes first in each pair, with the subject's number behind it, and the ordering is
  // left to OrdonnerMatieres.
  return impmatieres::OrdonnerMatieres(std::move(cles));
}

// The order of steps matters: the report is built and measured, the rows are filled, and their
// number is then given to the report, which prints by row number.
bool TFicheImpMatiereListe::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  // Carries the cleanup that empties the rows. The printable itself is bound to the capture, so
  // the cleanup does not go through this screen.
  const TFinDeRapport fin{rapport, [&i = *imprimable_] { i.Lignes.clear(); }};
  rapport.AfficherPatience(3);
  // No room for a row: refused before the subjects are walked.
  rapport.Mesurer();
  // Rows left from an earlier run would be printed again and counted, since the row count is the
  // size of this vector.
  imprimable_->Lignes.clear();
  imprimable_->TitreFamille = NomFamilleAffichee();
  // Without a family name the rank becomes 0, and SousFamillesDe then returns an empty text for
  // each subject without reading anything.
  const uint32_t famille = imprimable_->TitreFamille.isEmpty() ? 0 : FamilleAffichee();
  {
    // The rubrics are those of the subject table's current record.
    TPositionXi position(XiMatiere);
    for (uint32_t n : MatieresAImprimer(Panneau()->ChoixDonnees())) {
      TypeMatiereXi m{};
      // An unreadable subject adds no row, so the printed numbers stay continuous.
      if (!TMatiere::Lire(n, m)) continue;
      imprimable_->Lignes.push_back(LigneDe(m));
      imprimable_->Lignes.back().Familles = SousFamillesDe(n, famille);
    }
  }
  // The row total is the size of Lignes, which keeps the numbers sent to PositionnerArticle within
  // the range DessinerCellule accepts.
  return rapport.Imprimer(numeroBouton == 1, int32_t(imprimable_->Lignes.size()));
}

void EnregistrerImpressionMatiereListe() {
  EnregistrerFicheImpression<TFicheImpMatiereListe>("TFicheImpMatiereListe");
}

}  // namespace vt
