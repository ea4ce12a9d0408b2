/*
 * Lists students and carries their filter, sorting, selection, in-place changes and creation row.
 * A filter choice is applied to the working set, then Actualiser rebuilds the rows, sorts them and
 * marks the selection again. Cell functions receive no student: they read the record current in
 * XiEleve, so a row has to be positioned before it is drawn, hinted or changed. Filter and sort
 * criteria are shared and outlive the frame, while the entries of the creation row stay in saisie_
 * until the new student is finished or the entry ends. Functions registered at the end let shared
 * commands reach the latest frame.
 */
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/GenresListes.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "screens/resources/sheets/SelectionClassesEleves.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/resources/commands/MenusFamilles.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/ListeSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/SelectionDesLignes.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The list kind under which this file looks up column definitions, the column table and the sort
// numbers; one value has to serve them all, or titles and sort criteria would be taken from
// another list.
constexpr uint8_t SorteColonnesEleves = 12;
// The presence strip has no sortable text, so its title stands for this criterion.
// SurTrierColonnes turns the column into 14 and PlacerCurseursTri turns 14 back into the column;
// both directions must agree.
constexpr uint32_t CritereJoursPresence = 14;
const TChaineRessource ListeEleves_TitrePresence{"SupConstSemaines_de_présence4", "Semaines de présence"};

// The frame built last, not owned. The constructor sets it and the destructor clears it, so the
// functions registered at the end of the file test it before use.
VT_INSTANCE_STATIQUE_VALEUR(FicheCourante, TFicheListeEtudiants*, nullptr)

TypeChaineCourte30 IdentifiantColonneEleve(const char* identifiant) {
  TypeChaineCourte30 id;
  id.Definir(identifiant);
  return id;
}

// Gives class 0 when no function has been installed to tell the width class.
uint8_t ClasseLargeurListeEtudiants() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

}  // namespace

// One set of criteria for the whole program: a list closed and opened again is sorted as it was
// before.
TCriteresTriEleves& CriteresTriEleves() {
  static TCriteresTriEleves criteres;
  return criteres;
}

// The second key decides when the first ones are equal without regard to case: "Martin"/"Paul"
// comes before "MARTIN"/"Zoe". Rows equal on both keys keep their present order, because the sort
// is stable. The keys must be filled beforehand, as ReconstruireLignes leaves them empty.
void TrierLignesEleves(std::vector<TPortsTriEleves::Ligne>& lignes) {
  std::stable_sort(lignes.begin(), lignes.end(), [](const TPortsTriEleves::Ligne& a, const TPortsTriEleves::Ligne& b) {
    if (const int32_t c = ComparerChainesSansCasse(a.Cle1, b.Cle1)) return c < 0;
    return ComparerChainesSansCasse(a.Cle2, b.Cle2) < 0;
  });
}

// ---- Columns -------------------------------------------------------------------------------------

// A column of the student list: what its cell shows for the current
// student, what its creation cell shows, and its in-place change.
class TColonneEleve : public TInfoColonneVTClientGraphique {
 public:
  TColonneEleve(const char* identifiant, int32_t largeur, const QString& bulle, TFicheListeEtudiants* fiche)
      : TInfoColonneVTClientGraphique(IdentifiantColonneEleve(identifiant), largeur, bulle), fiche_(fiche) {
    // A column the catalogue does not know keeps defini_ false, and its title then falls back on
    // the hint text.
    if (auto d = RechercherDefinitionColonne(SorteColonnesEleves, identifiant)) {
      definition_ = *d;
      defini_ = true;
    }
  }
  // Reads the student current in XiEleve, so the caller has to position the row first; no row is
  // passed that could correct a wrong position.
  std::function<QString()> Texte;
  std::function<QString()> TexteCreation;
  // Receives the creation flag because the same column may write to a stored student or to the
  // entry kept in saisie_. Setting continuer to false stops the walk to the next cell.
  std::function<void(int32_t aCol, int32_t aRow, bool creation, bool& continuer)> Changer;
  // A cell drawn otherwise than as a text (pictures, the presence strip).
  std::function<void(TColonneEleve&, const QRect&, TListKvdDrawState)> Dessin;
  // A title drawn otherwise than as the catalogue's title.
  std::function<void(TColonneEleve&, int32_t aRow, const QRect&)> Titre;
  Qt::Alignment Alignement = Qt::AlignLeft;
  bool FondSkin = false;
  // Set for the name column alone: it turns on the red and italic marking in DessinerCellule.
  bool Nom = false;
  // Lets the functions assigned to Dessin and Titre, which are not members, reach the painter. It
  // may be null, so they test it.
  QPainter* PeintreCellule() const { return Peintre(); }
  // The list row of the cell being drawn.
  int32_t RangeeDessinee = 0;

  // A drawing function wins over a text, and a column with neither leaves its cell as it is. The
  // row is noted first because the presence strip needs it to choose its week editor.
  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    RangeeDessinee = aRow;
    if (Dessin) return Dessin(*this, rect, etat);
    if (!Texte) return;
    if (!Nom) return DessinerTexte(rect, etat, FondSkin, Alignement, Texte());
    // Without a diploma in red; italic when no TD group or option either.
    const uint32_t eleve = XiEleve ? XiArticleCourant(XiEleve) : 0;
    // Two tests give three looks: a diploma gives a black upright name, a TD group or option
    // without a diploma gives red upright, and nothing at all gives red italic.
    const bool classe = EleveAUneClasse(eleve);
    const bool parties = !RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::TD).empty() ||
                         !RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Option).empty();
    QPainter* p = Peintre();
    if (p && !classe && !parties) {
      QFont f = p->font();
      f.setItalic(true);
      p->setFont(f);
    }
    // The colour is written blue, green, red, so 0x0000FF is red; it takes effect when the student
    // has no diploma.
    DessinerTexteCouleur(rect, etat, FondSkin, Alignement, Texte(), !classe, 0x0000FF);
    // The font is put back under the same condition that changed it, otherwise the italic would
    // carry over to whatever this painter draws next.
    if (p && !classe && !parties) {
      QFont f = p->font();
      f.setItalic(false);
      p->setFont(f);
    }
  }
  // The creation cell stays blank for a user who may not create students, and for columns that
  // take no part in creation.
  void DessinerLigneCreation(int32_t, int32_t, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (p && TexteCreation && DroitCreerEtudiants()) DessinerTexteAvecMarges(*p, rect, TexteCreation(), 2, 2);
  }
  // Three sources in order: the column's own drawing, the catalogue's title, then the hint text
  // centred in the first title row.
  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    if (Titre) return Titre(*this, aRow, rect);
    if (defini_) return DessinerTitreTexte(aRow, rect, definition_);
    if (QPainter* p = Peintre(); p && aRow == 0) DessinerTexteAvecMarges(*p, rect, Libelle, 2, 2, Qt::AlignCenter);
  }
  // Grid rows include the titles: with 2 fixed rows, grid row 2 is data row 1. On the creation row
  // no student is positioned, since none may exist yet.
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche, bool& continuer) override {
    if (!Changer || !Liste) return;
    const bool creation = Liste->ModeInteraction() == TModeInteraction::SaisieCreation;
    // The cell's own student is current for the change, whatever the
    // selection or the last creation left current; past the rows, nothing.
    if (!creation && !fiche_->PositionnerLigne(aRow - Liste->FixedRows() + 1)) {
      continuer = false;
      touche = TypeToucheDeValidation::tvAucune;
      return;
    }
    Changer(aCol, aRow, creation, continuer);
    // The validating key is cleared when the change stops the walk, so that the list does not act
    // on it and move to another cell.
    if (!continuer) touche = TypeToucheDeValidation::tvAucune;
  }
  // A column without a change function is read-only, whatever its Modifiable flag says.
  bool EstModifiable() const override { return Modifiable && static_cast<bool>(Changer); }
  // The sign of the student's sex, centred: the skin's picture when the
  // program has one, else the sign drawn in the colour of its sex (a circle
  // with a cross below, or with an arrow to the top right).
  void DessinerSexe(const QRect& rect, bool feminin) {
    QPainter* p = Peintre();
    if (!p) return;
    Remplir(rect);
    const QImage image = ImageColonne(feminin ? "SexeVenus" : "SexeMars");
    // A picture counts as missing when every pixel is transparent. The scan stops at the first
    // visible one, and a null image has no pixel to scan, so it too leads to the drawn sign.
    bool vide = true;
    for (int32_t y = 0; vide && y < image.height(); ++y)
      for (int32_t x = 0; vide && x < image.width(); ++x) vide = qAlpha(image.pixel(x, y)) == 0;
    if (!vide) return DessinerCentree(rect, image);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(feminin ? QColor(200, 40, 120) : QColor(30, 90, 200), 1.6));
    // The circle is moved off the cell's centre to balance what sticks out of it: up by 2 for the
    // cross below, down by 1.5 for the arrow above.
    const QPointF c(rect.center().x() + 0.5, rect.center().y() + (feminin ? -2.0 : 1.5));
    const qreal r = 3.6;
    p->drawEllipse(c, r, r);
    // The stem goes 5 below the circle and the bar crosses it halfway, at 2.5.
    if (feminin) {
      p->drawLine(QPointF(c.x(), c.y() + r), QPointF(c.x(), c.y() + r + 5));
      p->drawLine(QPointF(c.x() - 2.5, c.y() + r + 2.5), QPointF(c.x() + 2.5, c.y() + r + 2.5));
    } else {
      // The arrow starts on the circle at 45 degrees, 0.7 being close to the cosine: 3.6 * 0.7 =
      // 2.52 on both axes. Its tip lies at 3.6 + 3.5 = 7.1 from the centre on both axes.
      const QPointF bout(c.x() + r + 3.5, c.y() - r - 3.5);
      p->drawLine(QPointF(c.x() + r * 0.7, c.y() - r * 0.7), bout);
      p->drawLine(bout, QPointF(bout.x() - 3, bout.y()));
      p->drawLine(bout, QPointF(bout.x(), bout.y() + 3));
    }
    p->restore();
  }

 private:
  // Not owned; used to make the cell's student current before a change.
  TFicheListeEtudiants* fiche_;
  TypeDefinitionColonne definition_{};
  bool defini_ = false;
};

namespace {

uint32_t FamilleAfficheeEleves() { return FamilleAfficheeListes(GF_Eleves); }

// The student's weeks 1 to 52 side by side over the cell: the weeks with
// courses filled, the others left white in a grey frame.
void DessinerBandePresence(TColonneEleve& c, const QRect& rect, TListKvdDrawState, uint64_t semaines) {
  QPainter* p = c.PeintreCellule();
  if (!p) return;
  p->save();
  p->fillRect(rect, Qt::white);
  p->setBrush(Qt::NoBrush);
  const QRect bande = rect.adjusted(2, 3, -2, -3);
  constexpr int32_t NombreSemaines = 52;
  for (int32_t s = 1; s <= NombreSemaines; ++s) {
    // Both edges are computed from the band's left, so rounding does not add up. In a band 471
    // wide, week 17 runs from 144 to 153 and week 18 from 153 to 163: widths differ by a pixel,
    // yet week 52 ends exactly at 471.
    const int32_t x0 = bande.left() + (s - 1) * bande.width() / NombreSemaines;
    const int32_t x1 = bande.left() + s * bande.width() / NombreSemaines;
    // In a band narrower than 52 pixels some weeks would have no width; they keep one pixel.
    const QRect semaine(x0, bande.top(), std::max(1, x1 - x0), bande.height());
    // Week s is bit s, so bit 0 is unused and week 52 still fits in the 64 bits. The shifted 1 has
    // to be 64 bits wide for weeks past 31.
    if (semaines & (uint64_t(1) << s)) p->fillRect(semaine, QColor(0x31, 0x6A, 0xC5));
    p->setPen(QColor(0x80, 0x80, 0x80));
    // Qt draws an outline one pixel beyond the rectangle's width and height, hence the reduction
    // by 1.
    p->drawRect(semaine.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace

// ---- Frame -----------------------------------------------------------------------------------------

TFicheListeEtudiants::TFicheListeEtudiants(QWidget* parent, bool presence) : QWidget(parent), presence_(presence) {
  setObjectName("FicheListeEtudiants");
  // From here the registered functions work on this frame; an older one still open no longer
  // receives them.
  FicheCourante() = this;
  titre_ = Nomme(new TQLSkinPanelTitre(this), "PanelTitreEleves");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  comboGenre_ = Nomme(new QComboBox(this), "ComboBoxGenreRessource");
  comboGenre_->addItems({Q(SupAffEleveClasses), Q(SupConstGroupesFiltre)});
  comboRessources_ = Nomme(new QComboBox(this), "ComboBoxRessources");
  liste_ = Nomme(new TQLSkinListe(this), "ListeEleves");
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  liste_->SetHintBoutonCle(Q(ListeRessource_PersonnaliserColonnes));
  liste_->SetNombreTris(2);
  liste_->SetLibelleTri(1, Q(SupConstTri1));
  liste_->SetLibelleTri(2, Q(SupConstTri2));
  liste_->SetLibelleCreationCourt(Q(TChaineRessource{"SupConstNouveau1", "Nouveau"}));
  liste_->SetLibelleCreationLong(Q(EcrListeEtudiantCliquez));
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goColMoving, TListOption::goThumbTracking});
  // The weeks of presence are only read: no creation row, no change in place.
  TKvdOptions options{TKvdOption::AvecMultiSelec};
  // The presence variant gets neither option, and its list is made not editable as well. Deletion
  // depends on the user's right alone, so it is offered in both variants.
  if (!presence_) options.Inclure(TKvdOption::AvecModification).Inclure(TKvdOption::AvecCreation);
  if (DroitSupprimerEtudiants()) options.Inclure(TKvdOption::AvecSuppression);
  l->SetKvdOptions(options);
  // Two title rows. The conversions between grid rows and data rows read FixedRows, and Actualiser
  // passes the same 2 when it sets the number of rows.
  l->SetFixedRows(2);
  l->Editable = !presence_;
  liste_->MenuContextuel()->AjouterElements(GroupesMenuListes);
  BrancherMenuFamillesTitre(*liste_, "ColEleveFamille", GF_Eleves, [this] { Actualiser(true); });

  // The list gives a grid row and PositionnerLigne wants a data row from 1: grid row 2 with 2
  // titles gives 2 - 2 + 1 = 1.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return PositionnerLigne(c.Y - s->Liste()->FixedRows() + 1);
  };
  // Moving on uses the same function as the first access, because a row is found by its index in
  // lignes_ and not by reading on from the previous record.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // A cell too narrow for its text shows it whole in its hint (a student's
  // options joined often are); the name's hint says why it is red. The list
  // asks with the column counted from 1 and the row from the first data row.
  liste_->ShowHint = true;
  // The list is told that a hint is allowed everywhere; SurAccederHint then decides by returning
  // an empty text.
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol,
                                  int32_t&) -> QString {
    // Columns whose text may be cut off. The others, pictures among them, return no text from
    // here.
    static const QStringList avecTexte = {
        "ColEleveNom",     "ColElevePrenom", "ColEleveNaissance",    "ColEleveClasse", "ColEleveTD",
        "ColEleveGroupes", "ColEleveOption", "ColEleveNoNation",     "ColEleveFamille", "ColEleveEmail",
        "ColEleveProprietaire", "ColEleveProfil", "ColEleveIdentifiant", "ColEleveNbJoursPresent"};
    if (colonne < 1 || ligne < 1) return {};
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne));
    auto* c = dynamic_cast<TColonneEleve*>(s->Liste()->ColonneALaPosition(int32_t(colonne) - 1));
    if (!c || !c->Texte || !avecTexte.contains(nomCol)) return {};
    QString texte;
    // Both start as true so that a row that cannot be positioned is not explained as a student
    // without a diploma.
    bool classe = true, parties = true;
    // Reading the hinted row moves XiEleve, so the record current before is saved here and
    // restored by XiDepiler. No return may be added between the two calls.
    XiEmpiler(XiEleve);
    if (PositionnerLigne(int32_t(ligne))) {
      texte = c->Texte();
      const uint32_t eleve = XiArticleCourant(XiEleve);
      classe = EleveAUneClasse(eleve);
      parties = !RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::TD).empty() ||
                !RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Option).empty();
    }
    XiDepiler(XiEleve);
    // The 4 pixels are the cell's margins: in a column 90 wide, a text of 86 fits and gives no
    // hint, while one of 87 is shown whole.
    const int32_t largeur = s->Liste()->LargeurColonneAffichee(int32_t(colonne) - 1);
    if (s->Liste()->fontMetrics().horizontalAdvance(texte) <= largeur - 4) texte.clear();
    if (nomCol != "ColEleveNom") return texte;
    // A name that fits, in black, shows the column's own hint: what the
    // colours of the names mean.
    if (classe) return texte.isEmpty() ? c->GetLibelle() : texte;
    // This point is reached for a student without a diploma. A TD group or option selects the
    // explanation of red, none of them that of red italic; a name too long for its cell goes
    // before the explanation.
    const QString pourquoi = Q(parties ? EcrListeEleveHintRougeNomEleve : EcrListeEleveHintRougeItaliqueNomEleve);
    return texte.isEmpty() ? pourquoi : texte + " - " + pourquoi;
  };
  GarderCurseursPendantParcours(*liste_, XiEleve);
  liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(true); };
  // Each visible row takes its week editor again as it is drawn.
  liste_->OnPreTopLeftChanged = [](TQLSkinListe*, TListCoord, TListCoord) { DetacherEditeursDePresence(); };
  // A new width moves or resizes the cells, and the week editors lie over them as controls of
  // their own. They are detached and placed again as the rows are drawn.
  liste_->SurTailleColonneChangee = [](TQLSkinListe*, int32_t) { DetacherEditeursDePresence(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) {
    return CreationPermise(DroitCreerEtudiants(), DroitNomme_CreerDesEtudiants);
  };
  // The visibility column passes without the right to modify students: its own change function
  // tests whether the student is within the user's visibility.
  liste_->SurRequeteModification = [this](TQLSkinListe*, TListCoord c) {
    return liste_->IdentifiantColonneAffichee(c.X) == "ColEleveVisible" || DroitModifierEtudiants();
  };
  // The drop on a label is tried first. When it takes the rows, nothing is deleted; otherwise the
  // right is tested again before the deletion.
  liste_->SurSuppression = [](TQLSkinListe*) {
    if (!DeposerSelectionSurEtiquette() && DroitSupprimerEtudiants()) SupprimerElevesSelectionnes();
  };
  // The dragged image carries the label of the first selected student, however many are dragged.
  liste_->SurAccederInfoFantome = [](TQLSkinListe*, int32_t, int32_t) {
    const std::vector<uint32_t>& s = InfosListe(GenreListeEleves).Selection;
    return s.empty() ? QString() : Q(LibelleEtudiantSelonAffichage(s.front()));
  };
  liste_->SurParseur = [this](TQLSkinListe* s, const QString& texte) {
    // The first listed student whose name is not below the text.
    const std::string cherche = texte.toStdString().substr(0, 25);
    // The search follows the displayed order, so the row found is the nearest name when the list
    // is sorted by name. A student that cannot be read is skipped.
    for (size_t i = 0; i < lignes_.size(); ++i) {
      TypeEleveXi e{};
      if (XiLireDans(XiEleve, lignes_[i].Eleve, &e) && ComparerChainesSansCasse(e.Nom.Texte(), cherche) >= 0)
        return int32_t(i) + s->Liste()->FixedRows();
    }
    // No listed name reaches the typed text.
    return -1;
  };
  liste_->SurTrierColonnes = [this](TQLSkinListe* s, TypeTrisChanges) {
    // The presence strip sorts by the number of days of presence.
    auto critere = [](const QString& colonne) {
      return colonne == "ColElevePresents" ? CritereJoursPresence
                                           : NumeroColonne(SorteColonnesEleves, colonne.toStdString());
    };
    // A column without a sort number gives 0, and the criterion in force is then kept.
    if (const uint32_t n = critere(s->GetColonneTri(1))) CriteresTriEleves().premier = uint8_t(n);
    if (const uint32_t n = critere(s->GetColonneTri(2))) CriteresTriEleves().second = uint8_t(n);
    Trier();
    liste_->Liste()->viewport()->update();
  };
  liste_->SurTerminerEdition = [this](TKvdCustomAbstractList*) {
    // The walk is over: what was typed on the creation row and not made a
    // student goes with it, as does a student made and left without its sex.
    saisie_ = {};
    Actualiser(true);
  };
  // After the user has changed the columns, the sort cursors are placed again, since the column
  // that carried one may now be hidden.
  BrancherEditeurColonnes(*liste_, SorteColonnesEleves, [this] {
    AppliquerTableColonnes(*liste_, SorteColonnesEleves, ClasseLargeurListeEtudiants());
    PlacerCurseursTri();
    Actualiser(false);
  });

  // Another kind of filter brings another set of entries, so the old item means nothing there: the
  // list is refilled without restoring it and the first entry is taken.
  connect(comboGenre_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (enRemplissage_) return;
    RemplirFiltres(false);
    comboRessources_->setEnabled(true);
  });
  connect(comboRessources_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!enRemplissage_) FiltreChoisi(i);
  });
  // Setting the combo emits its change signal. Without this guard, the handler above would refill
  // the filter without restoring and replace the remembered item by the first one.
  enRemplissage_ = true;
  RelireFiltreEleves();
  comboGenre_->setCurrentIndex(FiltreEleves().genre == FiltreParGroupes ? 1 : 0);
  enRemplissage_ = false;
  // This ends in FiltreChoisi and so in Actualiser: the rows are already filled when the
  // constructor returns, while the columns come with Activer.
  RemplirFiltres(true);
}

TFicheListeEtudiants::~TFicheListeEtudiants() {
  // Another frame may have been built since; its registration must survive the end of this one.
  if (FicheCourante() == this) FicheCourante() = nullptr;
  // A frame placed under another list has its combos hidden, and their state must not overwrite
  // the filter of the main list.
  if (source_) return;
  // The filter outlives the frame: the next one opens on the same choice.
  if (const int g = comboGenre_->currentIndex(); g == 0 || g == 1)
    FiltreEleves().genre = g == 1 ? FiltreParGroupes : FiltreParDiplomes;
  // When the kind combo is empty, the kind stored before is kept; the item is written even when it
  // is -1.
  FiltreEleves().item = comboRessources_->currentIndex();
  NoterFiltreEleves();
}

// Rows are counted from 1, so row 1 reads lignes_[0]. False covers a missing table, a row outside
// the list and a failed read. Although const, the method moves the shared current record, and
// callers that need the old one must save it.
bool TFicheListeEtudiants::PositionnerLigne(int32_t ligne) const {
  if (!XiEleve || ligne < 1 || size_t(ligne) > lignes_.size()) return false;
  return XiLire(XiEleve, lignes_[size_t(ligne - 1)].Eleve);
}

// The inverse of PositionnerLigne: a row counted from 1, or 0 for a student who is not listed.
int32_t TFicheListeEtudiants::LigneDeLEleve(uint32_t eleve) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Eleve == eleve) return int32_t(i) + 1;
  return 0;
}

// Selected rows are translated through lignes_, so the selection must be read before the rows are
// rebuilt or reordered. A row outside the list gives 0.
std::vector<uint32_t> TFicheListeEtudiants::LireSelection() const {
  return ElementsDesLignesSelectionnees(*liste_, [this](uint32_t ligne) {
    return ligne >= 1 && ligne <= lignes_.size() ? lignes_[ligne - 1].Eleve : 0;
  });
}

void TFicheListeEtudiants::SelectionnerElements(const std::vector<uint32_t>& eleves) {
  SelectionnerLignesDesElements(*liste_, eleves, [this](uint32_t e) { return uint32_t(LigneDeLEleve(e)); });
}

void TFicheListeEtudiants::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  SelectionnerSeulesLignes(*liste_, lignes);
}

// The sort keys are left empty here, so Trier has to follow. A source given by an embedding list
// replaces the working set.
void TFicheListeEtudiants::ReconstruireLignes() {
  lignes_.clear();
  for (uint32_t e : source_ ? source_() : ElevesListes()) lignes_.push_back({e, {}, {}});
}

// The size has not changed, so the layout is asked for directly with a null event, which
// resizeEvent accepts. The rows are not rebuilt here: the new source takes effect at the next
// Actualiser.
void TFicheListeEtudiants::IntegrerSousUneListe(std::function<std::vector<uint32_t>()> source) {
  source_ = std::move(source);
  for (QWidget* w : std::initializer_list<QWidget*>{titre_, comboGenre_, comboRessources_}) w->hide();
  resizeEvent(nullptr);
}

void TFicheListeEtudiants::Trier() {
  uint8_t masque = 6;
  TrierListeEleves(masque, CriteresTriEleves().premier, CriteresTriEleves().second);
}

void TFicheListeEtudiants::Actualiser(bool actualiserFiche) {
  // The combos are brought in line with the shared filter while their handlers are muted;
  // otherwise the refresh would start a new filter choice, which refreshes again.
  enRemplissage_ = true;
  comboRessources_->setCurrentIndex(FiltreEleves().item);
  // A negative item means that the filter no longer describes the listed students, as after a
  // creation. Both combos are emptied, and the second stays disabled until a kind is chosen.
  if (FiltreEleves().item < 0) {
    comboGenre_->setCurrentIndex(-1);
    comboRessources_->setEnabled(false);
  }
  enRemplissage_ = false;
  if (!XiEleve) return;
  std::vector<uint32_t> garder;
  // Taken before ReconstruireLignes, because afterwards the selected row numbers could point to
  // other students.
  if (SuivreSelectionListe()) garder = LireSelection();
  ReconstruireLignes();
  Trier();
  // The top row kept (as a data row, which the list counts from 1), unless
  // the rows now fit below the titles: all are then shown.
  TKvdStringList* l = liste_->Liste();
  // With 2 title rows, a top grid row of 12 is data row 11.
  int32_t haut = std::max(1, l->LigneHaut() - l->FixedRows() + 1);
  // A viewport 400 high with rows of 19 holds 21 rows, less 2 titles: 19 students. With no more
  // than that, or when the old top row is past the end, the list starts from row 1.
  const int32_t place = l->viewport()->height() / std::max(1, l->DefaultRowHeight()) - l->FixedRows();
  if (haut > NombreLignesDonnees() || NombreLignesDonnees() <= place) haut = 1;
  liste_->InitialiserNombreLignes(NombreLignesDonnees(), 2, haut);
  // When the list does not follow the selection, the marks come from the one retained in the
  // list's shared information instead of the rows just read.
  SelectionnerElements(SuivreSelectionListe() ? garder : InfosListe(GenreListeEleves).SelectionRetenue);
  AfficherTitre();
  SelectionChangee(actualiserFiche);
}

void TFicheListeEtudiants::SelectionChangee(bool actualiserFiche) {
  NoterSelectionListe(GenreListeEleves, LireSelection());
  const TInfosListe& infos = InfosListe(GenreListeEleves);
  // Rebuilding and sorting may leave another record current in XiEleve, so the current student is
  // read again before the rest of the display is refreshed.
  if (infos.ElementCourant && XiEleve) XiLire(XiEleve, infos.ElementCourant);
  if (actualiserFiche) ActualiserAffichageCourant(false, false, false, 1);
}

void TFicheListeEtudiants::Activer() {
  liste_->hide();
  // Existing columns go first, so that calling Activer again, to change the display or the
  // columns, does not declare them twice.
  liste_->SupprimerColonnes();
  DeclarerColonnes();
  // The order matters: the table can be applied once the columns are declared, the strip is forced
  // visible after the table may have hidden it, and the cursors come last because they look at
  // which columns are visible.
  AppliquerTableColonnes(*liste_, SorteColonnesEleves, ClasseLargeurListeEtudiants());
  // The strip is what the display of presence is for: always shown.
  if (presence_) liste_->SetColonneVisible("ColElevePresents", true);
  PlacerCurseursTri();
  liste_->show();
}

void TFicheListeEtudiants::PlacerCurseursTri() {
  const auto& ids = IdentifiantsDeLaSorte(SorteColonnesEleves);
  // Turns a criterion into a column to carry the cursor. The strip's criterion is tested before
  // the table of identifiers; a number past the table, or a column absent or hidden, falls back on
  // the name or first name. The stored criteria are not rewritten here.
  const auto colonne = [&](uint8_t critere, const char* sinon) {
    const QString id = critere == CritereJoursPresence ? QString("ColElevePresents")
                       : critere < ids.size()         ? QString::fromUtf8(ids[critere].data(), ids[critere].size())
                                                      : QString();
    return !id.isEmpty() && liste_->IndiceColonne(id) >= 0 && liste_->EstColonneVisible(id) ? id : QString(sinon);
  };
  const QString premiere = colonne(CriteresTriEleves().premier, "ColEleveNom");
  const QString seconde = colonne(CriteresTriEleves().second, "ColElevePrenom");
  // The second first: the first cursor may be going where the second sat.
  liste_->SetColonneTri(2, seconde);
  liste_->SetColonneTri(1, premiere);
}

void TFicheListeEtudiants::RemplirFiltres(bool restaurer) {
  enRemplissage_ = true;
  // Index 1 is the groups; everything else, an empty combo included, counts as diplomas.
  const uint8_t genre = comboGenre_->currentIndex() == 1 ? FiltreParGroupes : FiltreParDiplomes;
  FiltreEleves().genre = genre;
  ressourcesFiltre_ = RessourcesFiltreEleves(genre);
  comboRessources_->clear();
  for (const std::string& t : ItemsFiltreEleves(genre, ressourcesFiltre_, [genre](uint32_t n) {
         return genre == FiltreParGroupes ? LibelleRegroupementSelonAffichage(n, false, GA_Liste)
                                          : LibelleDiplomeSelonAffichage(n, false, GA_Liste);
       }))
    comboRessources_->addItem(Q(t));
  // When restoring, the remembered item may lie past the end if the entries have become fewer; no
  // entry is then chosen. Without restoring, item 0 is taken, or none if the list is empty.
  const int32_t item = restaurer ? FiltreEleves().item : 0;
  comboRessources_->setCurrentIndex(item < comboRessources_->count() ? item : -1);
  enRemplissage_ = false;
  // The combo's signal was muted during the filling, so the choice is applied by hand.
  FiltreChoisi(comboRessources_->currentIndex());
}

void TFicheListeEtudiants::FiltreChoisi(int item) {
  // Stored before the refresh, because Actualiser sets the combo from this value and would
  // otherwise put the old choice back.
  FiltreEleves().item = item;
  NoterFiltreEleves();
  AppliquerFiltreEleves(FiltreEleves().genre, item, ressourcesFiltre_);
  Actualiser(true);
}

void TFicheListeEtudiants::AfficherTitre() {
  const std::string titre =
      TitreListeEleves(FiltreEleves().genre, FiltreEleves().item, ressourcesFiltre_,
                       [](uint32_t n) { return LibelleRessourceSelonAffichage(n, true, GA_Liste); });
  // The counts are the rows listed over the figure given by NombreEleves(1), as in "(12 / 340)".
  titre_->SetCaption((presence_ ? Q(ListeEleves_TitrePresence) : Q(titre)) + "  (" + QString::number(lignes_.size()) +
                     " / " + QString::number(NombreEleves(1)) + ")");
}

void TFicheListeEtudiants::Disposer(const QRect& zone) { setGeometry(zone); }

void TFicheListeEtudiants::resizeEvent(QResizeEvent* e) {
  // The event is null when IntegrerSousUneListe asks for the layout itself.
  if (e) QWidget::resizeEvent(e);
  if (source_) {
    liste_->setGeometry(rect());
    return;
  }
  const int32_t hauteurTitre = PlacerTitreEnHaut(*titre_, size());
  // With a title 30 high, the combos start at 34 and the list at 30 + 6 + 23 + 6 = 65.
  comboGenre_->setGeometry(0, hauteurTitre + 4, 113, 23);
  // The second combo starts at 120 and takes what remains up to 321: a frame 300 wide gives it
  // 180, and one under 120 gives it 0.
  comboRessources_->setGeometry(120, hauteurTitre + 4, std::max(0, std::min(321, width() - 120)), 23);
  const int32_t haut = hauteurTitre + 6 + 23 + 6;
  liste_->setGeometry(0, haut, width(), std::max(0, height() - haut));
}

// ---- Column declarations and their changes ---------------------------------------------------------

void TFicheListeEtudiants::DeclarerColonnes() {
  auto colonne = [this](const char* id, int32_t largeur, const TChaineRessource& bulle) {
    auto* c = new TColonneEleve(id, largeur, Q(bulle), this);
    liste_->AjouterInfoColonne(c);
    return c;
  };
  // Adapts the functions that return a std::string to the QString that a cell expects.
  auto texte = [](std::function<std::string()> f) { return [f = std::move(f)] { return Q(f()); }; };
  // An inline text over the cell; false when given up (the chain then stops).
  auto saisir = [this](int32_t aCol, int32_t aRow, QString& valeur, int32_t longueur, bool& continuer) {
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The return value and continuer answer different questions. After a loss of focus the text
    // may be kept and still be stored by the caller, while the walk to the next cell stops.
    const bool garde = SaisirTexteDansListe(liste_->Liste(), liste_->Liste()->RectangleCellule(aCol, aRow), valeur,
                                           touche, {}, 0, longueur);
    continuer = garde && (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
    return garde;
  };
  auto eleveCourant = [] { return XiEleve ? XiArticleCourant(XiEleve) : 0u; };

  TColonneEleve* civilite = colonne("ColEleveCivilite", 42, {"EcrListeEleveHintCivilite", "Civilité"});
  civilite->Texte = texte(CiviliteEleveCourant);
  civilite->Changer = [this, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    // Set at the start and not raised again: choosing a title of courtesy does not lead on to the
    // next row.
    continuer = false;
    if (creation) return;
    const uint32_t eleve = eleveCourant();
    const QRect cellule = liste_->Liste()->RectangleCelluleEcran(aCol, aRow);
    const uint32_t rang = ChoisirRangCivilite(cellule);
    // Rank 0 means that nothing was chosen. The base is reported as modified when the change was
    // accepted.
    if (rang && AffecterCiviliteEleves({eleve}, rang)) {
      SignalerModificationBase();
      ActualiserAffichageCourant(true, true, true, 0);
    }
  };

  // The column's hint also says what the red and red italic names mean.
  TColonneEleve* nom = colonne("ColEleveNom", 90, {"EcrListeEleveHintNomEleve", "Nom de l'étudiant"});
  nom->Libelle += "\r\n" + Q(EcrListeEleveHintLegendeNomEleve);
  nom->Nom = true;
  nom->Texte = texte(NomEleveCourant);
  nom->TexteCreation = [this] { return Q(saisie_.nom); };
  // On the creation row an entry the planner comes back to (a click on its
  // cell) starts from what he typed there.
  nom->Changer = [this, saisir, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    QString valeur = creation ? (saisie_.cree ? QString() : Q(saisie_.nom)) : Q(NomEleveCourant());
    // Noted before the entry opens, so that the typed name goes to this student even if the
    // current record moves in the meantime.
    const uint32_t eleve = eleveCourant();
    if (!saisir(aCol, aRow, valeur, 25, continuer)) return;
    const std::string t = SansBlancsAutour(valeur.toStdString());
    // A name is required: an empty one, or one made of blanks, is refused with a beep and nothing
    // is stored.
    if (t.empty()) {
      QApplication::beep();
      continuer = false;
      return;
    }
    if (creation) {
      // A name after a student made on this row starts the next one; before,
      // it only changes the name typed, the first name and date staying.
      if (saisie_.cree) saisie_ = {};
      saisie_.nom = t;
      return;
    }
    if (!ModifierNomEleve(eleve, t)) RefuserAvecBip(SupAffEleveDejaDansListe.Texte());
  };

  TColonneEleve* prenom = colonne("ColElevePrenom", 90, {"EcrListeEleveHintPrenomEleve", "Prénom de l'étudiant"});
  prenom->Texte = texte(PrenomEleveCourant);
  prenom->TexteCreation = [this] { return Q(saisie_.prenom); };
  prenom->Changer = [this, saisir, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    QString valeur = creation ? Q(saisie_.prenom) : Q(PrenomEleveCourant());
    // The target has three forms: the row's student, the student already made on the creation row,
    // or 0 when none has been made yet.
    const uint32_t eleve = creation ? saisie_.cree : eleveCourant();
    if (!saisir(aCol, aRow, valeur, 25, continuer)) return;
    const std::string t = SansBlancsAutour(valeur.toStdString());
    // Before the student exists, the first name is just kept; the creation happens once the date
    // is entered. No test for an empty text is made here, unlike for the name.
    if (creation && !saisie_.cree) {
      saisie_.prenom = t;
      return;
    }
    if (creation) saisie_.prenom = t;  // the student made on this row
    if (!ModifierPrenomEleve(eleve, t)) RefuserAvecBip(SupAffEleveDejaDansListe.Texte());
  };

  TColonneEleve* naissance = colonne("ColEleveNaissance", 90, {"EcrListeEleveDateDeNaissance", "Date de naissance"});
  naissance->Texte = texte(DateNaissanceEleveCourant);
  naissance->TexteCreation = [this] {
    return saisie_.date != 0 ? DateQt(saisie_.date).toString("dd/MM/yyyy") : QString();
  };
  naissance->Changer = [this, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    // Dates are day numbers with the time as a fraction, so rounding down gives today without its
    // time.
    const TDateTime aujourdhui = std::floor(Maintenant());
    // On the creation row once the student is made, the date is his.
    const bool nouveau = creation && !saisie_.cree;
    const uint32_t eleve = creation ? saisie_.cree : eleveCourant();
    // A new student has no former date. For one already made on the creation row, the date typed
    // there serves, and for a listed one, the stored date. Zero stands for no date, and the entry
    // then opens on today.
    const TDateTime avant = nouveau ? 0 : creation ? saisie_.date : EleveCourant().NaissanceDate;
    TDateTime date = avant != 0 ? avant : aujourdhui;
    if (!SaisirDate(liste_->Liste()->viewport(), liste_->Liste()->RectangleCellule(aCol, aRow), date)) {
      continuer = false;
      return;
    }
    // A cancelled entry has already returned above, so the loss of focus is what remains to be
    // tested. The date is still stored in that case, but the walk stops.
    continuer = (EtatSaisie() & SaisieFinParPerteFocus) == 0;
    if (!DateNaissanceAcceptable(date, aujourdhui)) {
      RefuserAvecBip(DateQt(date).toString("dd/MM/yyyy").toStdString() + " " + SupAffEleveNEstPasDateValide.Texte());
      continuer = false;
      return;
    }
    date = DateNaissanceSaisie(date, aujourdhui);
    // The date is the entry that makes the student, from the name and first name kept in saisie_.
    // It is noted before the attempt, so a refused creation still shows what was typed.
    if (nouveau) {
      saisie_.date = date;
      // On success the new student is the current record and his number is read from there next,
      // so nothing may move XiEleve in between. On refusal cree stays 0, and the next date entered
      // tries again.
      if (!CreerEleve(saisie_.nom, saisie_.prenom, date)) {
        RefuserAvecBip(SupAffEleveDejaDansListe.Texte());
        continuer = false;
        return;
      }
      // The new student joins the working set; the filter no longer says
      // which students are listed.
      saisie_.cree = XiArticleCourant(XiEleve);
      ModifierEleveCourantAffiche(true);
      OublierFiltreEleves(1);
      SignalerModificationBase();
      return;
    }
    // An unchanged date writes nothing, and the walk may still go on.
    if (date == avant) return;
    if (!ModifierDateEleve(eleve, date)) RefuserAvecBip(SupAffEleveDejaDansListe.Texte());
    else if (creation) saisie_.date = date;
  };

  TColonneEleve* sexe = colonne("ColEleveSexe", 90, {"EcrListeEleveSexeFM", "Sexe (F/M)"});
  sexe->Dessin = [](TColonneEleve& c, const QRect& rect, TListKvdDrawState) {
    // Any value but 0 is drawn as female.
    c.DessinerSexe(rect, XiEleve && EleveCourant().NaissanceSexe != 0);
  };
  sexe->Changer = [this, saisir, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    continuer = false;
    if (!creation) {
      const uint32_t eleve = eleveCourant();
      // On an existing row there is no entry: the change itself switches between 0 and the other
      // value, then the list is refreshed.
      if (ModifierSexeEleve(eleve, EleveCourant().NaissanceSexe == 0)) Actualiser(true);
      return;
    }
    // The sex completes a student already made; before the date has made one, there is nothing to
    // write to.
    if (!saisie_.cree) return;
    QString valeur = "M";
    // A separate flag receives the outcome of the entry, so continuer stays false: the sex is the
    // last step of the creation and the walk ends with it.
    bool suite = false;
    if (!saisir(aCol, aRow, valeur, 1, suite)) return;
    // No value means that the letter was not recognised. The entry of the creation row is then
    // kept, and the sex can be typed again for the same student.
    const std::optional<bool> feminin = SexeSaisi(valeur.toStdString());
    if (!feminin) {
      RefuserAvecBip(valeur.trimmed().toStdString() + " " + SupAffEleveNEstPasValide.Texte());
      return;
    }
    ModifierSexeEleve(saisie_.cree, *feminin);
    // Emptied before the refresh, so that the creation row is ready for another student when the
    // list is drawn again.
    saisie_ = {};
    Actualiser(true);
  };

  TColonneEleve* identifiant =
      colonne("ColEleveIdentifiant", 140, {"SupConstHintListeIdentifiant", "Identifiant de l'étudiant"});
  identifiant->Texte = texte(IdentifiantEleveCourant);
  // No change function is given, so the identifier is read-only.
  identifiant->FondSkin = true;

  if (!presence_) {
  TColonneEleve* classe = colonne("ColEleveClasse", 90, {"EcrListeEleveClasse2", "Diplômes"});
  classe->Texte = texte(TexteClassesEleveCourant);
  TColonneEleve* td = colonne("ColEleveTD", 90, {"EcrListeEleveTD", "TD"});
  td->Texte = [] { return Q(TexteTDEleveCourant()); };
  TColonneEleve* option = colonne("ColEleveOption", 90, {"EcrListeEleveOption", "Options"});
  option->Texte = [] { return Q(TexteOptionsEleveCourant()); };
  // Diplomas, TD groups and options of the selected students in the tick
  // window; of the cell's student alone when the selection does not hold it.
  // From the TD and option cells the student's diplomas show their parts
  // at once: a student without a TD yet had nothing there to tick.
  // Validated, the window goes on with the next row's student, as the
  // family's does.
  for (TColonneEleve* c : {classe, td, option})
    c->Changer = [parties = c != classe](int32_t, int32_t, bool creation, bool& continuer) {
      // On the creation row the first test fails and no window opens. The value passed along is
      // false from the diploma cell and true from the TD and option cells.
      continuer = !creation && ModifierClassesElevesSelectionnees(XiEleve ? XiArticleCourant(XiEleve) : 0, parties);
    };
  TColonneEleve* majeur = colonne("ColEleveMajeur", 90, {"EcrListeEleveIndiqueMajeur", "Majeur"});
  majeur->Texte = texte(MajeurEleveCourant);
  majeur->FondSkin = true;

  TColonneEleve* numero = colonne("ColEleveNoNation", 90, {"EcrListeEleveHintNumNationalEleve", "N° national"});
  numero->Texte = texte(NumeroNationalEleveCourant);
  numero->Changer = [saisir, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    if (creation) return;
    const uint32_t eleve = eleveCourant();
    QString valeur = Q(NumeroNationalEleveCourant());
    if (!saisir(aCol, aRow, valeur, 13, continuer)) return;
    const std::string t = SansBlancsAutour(valeur.toStdString());
    // Tested before writing, with the student himself left out, so that validating his own number
    // again is not refused. A duplicate is announced, the old number stays and the walk stops.
    if (NumeroNationalPrisParUnAutre(t, eleve)) {
      AfficherInformation(TChaineRessource{"EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja",
                                           "Ce numéro national est déjà celui d'un autre étudiant."}
                              .Texte());
      continuer = false;
      return;
    }
    ModifierNumeroNationalEleve(eleve, t);
  };

  // No hint: the title names the family shown.
  auto* famille = new TColonneEleve("ColEleveFamille", 92, QString(), this);
  // Added by hand because the helper above makes a hint from a text resource, and this column has
  // none.
  liste_->AjouterInfoColonne(famille);
  famille->Texte = [] { return TexteFamilleAfficheeListes(GF_Eleves); };
  famille->Titre = [](TColonneEleve& c, int32_t aRow, const QRect& rect) {
    QPainter* p = c.PeintreCellule();
    // The family's name goes in the first title row; the second is left alone.
    if (!p || aRow != 0) return;
    DessinerTitreFamille(*p, rect, FamilleAfficheeEleves(), GF_Eleves, Qt::AlignCenter);
  };
  famille->Changer = [this, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    continuer = false;
    if (creation) return;
    // Validated, the choice goes on with the next row's student, as the
    // text entries of the column do.
    if (OuvrirChoixFamille(GF_Eleves, {eleveCourant()}, {}, liste_->Liste()->RectangleCelluleEcran(aCol, aRow))) {
      SignalerModificationBase();
      ActualiserAffichageCourant(true, true, true, 1);
      continuer = true;
    }
  };

  TColonneEleve* groupes = colonne("ColEleveGroupes", 90, {"EcrListeEleveGroupe", "Regroupements"});
  groupes->Texte = texte(TexteGroupesEleveCourant);
  groupes->FondSkin = true;

  TColonneEleve* email = colonne("ColEleveEmail", 150, {"EcrListeEleveEMail", "E-mail"});
  email->Texte = texte(EmailEleveCourant);
  email->Changer = [saisir, eleveCourant](int32_t aCol, int32_t aRow, bool creation, bool& continuer) {
    if (creation) return;
    const uint32_t eleve = eleveCourant();
    QString valeur = Q(EmailEleveCourant());
    if (!saisir(aCol, aRow, valeur, 61, continuer)) return;
    // Blanks are removed before the cut to 60, so a leading blank does not use up a place.
    ModifierEmailEleve(eleve, SansBlancsAutour(valeur.toStdString()).substr(0, 60));
  };

  }

  TColonneEleve* jours =
      colonne("ColEleveNbJoursPresent", 42, {"SupConstNombre_de_jours_de_présence6", "Nombre de jours de présence"});
  // Declared between two blocks that the presence variant skips: the number of days belongs to
  // both variants, and this place keeps its rank among the columns.
  jours->Texte = texte(TexteNombreJoursPresenceEleveCourant);
  jours->Alignement = Qt::AlignRight;
  jours->FondSkin = true;

  if (!presence_) {
  TColonneEleve* proprietaire =
      colonne("ColEleveProprietaire", 50, {"EcrListeEtudiantHintProprietaire", "Propriétaire de l'étudiant"});
  proprietaire->Texte = texte(ProprietaireEleveCourant);
  proprietaire->Changer = [this, eleveCourant](int32_t, int32_t, bool creation, bool& continuer) {
    continuer = false;
    if (creation) return;
    // The dialog applies the choice itself; validated, the next row's
    // student is asked for next.
    continuer = ChoisirProprietaire(liste_, PR_Eleves, {eleveCourant()}, ProprietaireEleveCourant());
  };

  TColonneEleve* profil = colonne("ColEleveProfil", 250, {"EcrListeEleveHintProfilUtilisation", "Profil"});
  profil->Texte = texte(TexteProfilEleveCourant);
  profil->FondSkin = true;

  TColonneEleve* visible = colonne("ColEleveVisible", 42, {"EcrListeEleveHintColEleveVisible", "Étudiant visible"});
  visible->Dessin = [](TColonneEleve& c, const QRect& rect, TListKvdDrawState) {
    c.DessinerOeil(rect, XiEleve && EleveCourant().Visible != 0);
  };
  visible->Titre = [](TColonneEleve& c, int32_t aRow, const QRect& rect) { c.DessinerTitreOeil(aRow, rect); };
  visible->Changer = [eleveCourant](int32_t, int32_t, bool creation, bool& continuer) {
    continuer = false;
    if (creation) return;
    // A student the user's visibility does not hold keeps its state.
    const uint32_t eleve = eleveCourant();
    // Having passed SurRequeteModification without the right to modify, this cell relies on the
    // present test.
    if (!EstDansVisibiliteEleve(eleve)) return;
    ModifierVisibiliteEleve(eleve, EleveCourant().Visible == 0);
    TCommandesVisibilite(PortVisibiliteDonnees()).ActualiserVisibiliteListes();
  };

  TColonneEleve* publiable = colonne("ColElevePubliable", 42, {"EcrProfesseurHintColProfPublie", "Publié"});
  publiable->Dessin = [](TColonneEleve& c, const QRect& rect, TListKvdDrawState) {
    c.DessinerPubliable(rect, XiEleve && EstPublieEleveCourant());
  };
  publiable->Changer = [eleveCourant](int32_t, int32_t, bool creation, bool& continuer) {
    continuer = false;
    if (creation) return;
    // The list and sheets are refreshed when the change was accepted; a refusal leaves the display
    // as it was.
    if (ModifierPublicationEleve(eleveCourant(), !EstPublieEleveCourant()))
      ActualiserAffichageCourant(true, true, true, 0);
  };
  TColonneEleve* sms = colonne("ColEleveSMS", 42, {"EcrProfesseurHintColProfSMS", "SMS"});
  sms->Dessin = [](TColonneEleve& c, const QRect& rect, TListKvdDrawState) {
    c.DessinerCoche(rect, XiEleve && AvecReceptionSMSEleveCourant());
  };
  sms->Changer = [eleveCourant](int32_t, int32_t, bool creation, bool& continuer) {
    continuer = false;
    if (creation) return;
    // A refused change returns before the base is reported as modified.
    if (!ModifierReceptionSMSEleve(eleveCourant(), !AvecReceptionSMSEleveCourant())) return;
    SignalerModificationBase();
    // Refreshed, and sorted again when the list is sorted by this flag.
    ApresModificationReceptionSMS();
  };
  }

  if (presence_) {
    TColonneEleve* presents =
        colonne("ColElevePresents", 475, {"SupConstSemainesDePresenceAnnuelle", "Semaines de présence"});
    presents->Dessin = [](TColonneEleve& c, const QRect& rect, TListKvdDrawState etat) {
      // A week editor of the presence display's pool over the cell, for the
      // first visible rows; drawn in place while the pool is not there.
      QPainter* p = c.PeintreCellule();
      // Rank among the visible rows, from 1: with a top row of 12, the row 14 gives 14 - 12 + 1 =
      // 3. Editors are taken by this rank and not by student, which is why scrolling has to detach
      // them.
      const int32_t indice = c.Liste ? c.RangeeDessinee - c.Liste->LigneHaut() + 1 : 0;
      if (p) p->fillRect(rect, Qt::white);
      // The tests run from left to right, and the editor is asked for with a list and a rank
      // within the pool. When one of them fails or no editor can be shown, the 52 weeks are
      // painted in the cell instead.
      if (!c.Liste || indice < 1 || indice >= NombreEditeursDePresence ||
          !AfficherDomaineDePresenceEleve(rect.adjusted(1, 1, -1, -1), indice, XiArticleCourant(XiEleve),
                                          c.Liste->viewport()))
        DessinerBandePresence(c, rect, etat, SemainesPresenceEleveCourant());
    };
    // The months and weeks of the strips in the first title row.
    presents->Titre = [](TColonneEleve& c, int32_t aRow, const QRect& rect) {
      if (aRow == 0 && c.Liste) AfficherEnteteDomaineDePresence(rect.adjusted(1, -3, -1, -1), c.Liste->viewport());
    };
  }
}

void OublierRessourceListeEleves() {
  FiltreEleves().item = -1;
  NoterFiltreEleves();
  if (TFicheListeEtudiants* f = FicheCourante(); f && !f->Integree()) {
    // Emptying the combo would otherwise call FiltreChoisi with -1, which applies a filter and
    // refreshes the list. Here the choice has to be forgotten while the listed students stay.
    const QSignalBlocker bloque(f->ComboRessources());
    f->ComboRessources()->setCurrentIndex(-1);
  }
}

void EnregistrerListeEtudiants() {
  EnregistrerCadre("TFicheListeEtudiants", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    // The display's name chooses the variant: "PRESENCE" gives the read-only weeks, another name
    // the full list.
    return new TFicheListeEtudiants(parent, affichage.Nom() == "PRESENCE");
  });
  // The owner command on the student list: the student's owner, the
  // student sort (by owner, criterion 12) and the list beside which the
  // dialog opens; other lists keep what was installed before.
  TPortsListeProprietaire& proprietaire = PortsListeProprietaire();
  // The function installed before is captured by the new one before being replaced, so calls made
  // from other lists are passed on to it. Registering twice would wrap these functions twice.
  proprietaire.ProprietaireCourant = [avant = proprietaire.ProprietaireCourant] {
    if (!FicheCourante() || AffichageListeCourant() != FicheCourante()) return avant ? avant() : std::string();
    const uint32_t courant = InfosListe(GenreListeEleves).ElementCourant;
    // Reading the owner moves XiEleve to the list's current student. Without a current student, or
    // if the read fails, the owner is an empty text.
    return XiEleve && courant && XiLire(XiEleve, courant) ? ProprietaireEleveCourant() : std::string();
  };
  proprietaire.CritereTri = [avant = proprietaire.CritereTri] {
    if (!FicheCourante() || AffichageListeCourant() != FicheCourante()) return avant ? avant() : 0u;
    return uint32_t(CriteresTriEleves().premier);
  };
  proprietaire.Trier = [avant = proprietaire.Trier] {
    if (!FicheCourante() || AffichageListeCourant() != FicheCourante()) {
      if (avant) avant();
      return;
    }
    // The refresh sorts the rows again by the shared criteria and keeps the selection.
    FicheCourante()->Actualiser(false);
  };
  proprietaire.Controle = [avant = proprietaire.Controle]() -> const QWidget* {
    if (!FicheCourante() || AffichageListeCourant() != FicheCourante()) return avant ? avant() : nullptr;
    return FicheCourante()->Liste();
  };
  TPortsTriEleves& tri = PortsTriEleves();
  tri.Lignes = []() -> std::vector<TPortsTriEleves::Ligne>& {
    // Returned when no frame exists. It is emptied at each call, so rows a caller may have added
    // do not come back the next time.
    static std::vector<TPortsTriEleves::Ligne> aucune;
    aucune.clear();
    // The sort works on the frame's own rows, hence the removed const: keys and order are changed
    // in place. The reference must not be kept beyond the frame's life.
    return FicheCourante() ? const_cast<std::vector<TPortsTriEleves::Ligne>&>(FicheCourante()->Lignes()) : aucune;
  };
  tri.ReselectionnerEleves = [] {
    TFicheListeEtudiants* fiche = FicheCourante();
    if (!fiche) return;
    TrierLignesEleves(const_cast<std::vector<TPortsTriEleves::Ligne>&>(fiche->Lignes()));
    // The list marks rows by number, and the sort has just moved the students, so the marks are
    // set again from the students' own numbers.
    fiche->SelectionnerElements(InfosListe(GenreListeEleves).Selection);
  };
}

}  // namespace vt
