/*
 * Shows diplomas with their TD and option rows in a list, in a full display and in a shorter one
 * about weeks of presence. The frame hooks its callbacks onto the skinned list and declares one
 * column object per column; the column number then picks the branch that gives the text, draws the
 * cell or title, or starts an edit. A press in the list is recorded by the event filter before the
 * name column decides between unfolding a diploma and editing its name. The fold states live in
 * function statics, so they outlast a frame. Creation gathers its values in a shared entry record
 * that TerminerCreation turns into a diploma.
 */
#include "screens/resources/lists/ListeClasse.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/cursus/SupCursus.h"
#include "data/libelles/SupLibelles.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/lists/PanneauEtudiants.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(EcrListeClasseCliquez, "Cliquez ici pour créer un nouveau diplôme")
VT_TEXTE(EcrClasseRessourceExistante, "Ce diplôme existe déjà.")
VT_TEXTE(EcrClasseHintDefinirFamilleDiplomes1, "Famille du diplôme :")
VT_TEXTE(EcrClasseHintDefinirFamilleDiplomes2, "cliquez sur le bouton du titre pour choisir la famille affichée")
VT_TEXTE(EcrClasseHintEffectifSaisi, "Effectif saisi")
VT_TEXTE(EcrClasseHintEffectifEleve, "Effectif calculé d'après les étudiants")
VT_TEXTE(EcrClasseHintEffectifEleve2, "Effectif calculé d'après les étudiants (l'effectif saisi prime)")
VT_TEXTE(EcrClasseHintEff, "Effectif")
VT_TEXTE(EcrClasseHintMHJ, "Maximum d'heures par jour")
VT_TEXTE(EcrClasseHintMHH, "Maximum d'heures par semaine")
VT_TEXTE(EcrClasseHintOcc1, "Occupation annuelle")
VT_TEXTE(EcrClasseHintOcc2, "Occupation sur la période")
VT_TEXTE(EcrClasseHintTDHS, "TD hors enseignement")
VT_TEXTE(EcrListeClasseHintProprietaire, "Propriétaire du diplôme")
VT_TEXTE(EcrListeClasseHintProfilUtilisation, "Profil d'utilisation du propriétaire")
VT_TEXTE(EcrClasseHintColProfVisible, "Diplôme visible")
VT_TEXTE(EcrClasseHintColClasseLiensEleve, "Liens entre parties selon les étudiants")
VT_TEXTE(EcrClasseHintGestionAuto, "Les liens entre parties suivent les étudiants")
VT_TEXTE(EcrClasseHintGestionManu, "Les liens entre parties sont saisis à la main")
inline const TChaineRessource ListeClasse_AfficherComposantes{"EcrClasseBoutonAfficherComposantes",
                                                               "Afficher les TD et options"};
// The two captions of the deploy button: MettreAJourBoutonDeploiement passes both, with the
// current state, each time the button is refreshed.
inline const TChaineRessource ListeClasse_MasquerComposantes{"EcrClasseBoutonMasquerComposantes",
                                                             "Masquer les TD et options"};
inline const TChaineRessource ListeClasse_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource ListeClasse_TitrePresence{"SupConstSemaines_de_présence4", "Semaines de présence"};
inline const TChaineRessource ListeClasse_NombreJoursPresence{"SupConstNombre_de_jours_de_présence6",
                                                              "Nombre de jours de présence"};
inline const TChaineRessource ListeClasse_SemainesPresence{"SupConstSemainesDePresenceAnnuelle",
                                                           "Semaines de présence"};
// DeclarerColonnes joins this text and the next two with spaces, giving "diplôme ou TD/option" for
// the hint of the identifier column.
inline const TChaineRessource ListeClasse_Diplome{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource ListeClasse_Ou{"SupConstOu", "ou"};
inline const TChaineRessource ListeClasse_TDOption{"SupConstTDOptionMin", "TD/option"};
inline const TChaineRessource ListeClasse_HintPublie{"EcrProfesseurHintColProfPublie", "Publié"};
VT_TEXTE(EcrListeClasseDeployerListe, "Déployer la liste des étudiants")
VT_TEXTE(EcrListeClasseRefermerListe, "Refermer la liste des étudiants")
inline const TChaineRessource ListeClasse_ListeEtudiants{"SupConstListeEtudiants", "Liste des étudiants"};

namespace {

// Turns a column number into the identifier the skinned list uses, so that it can be compared with
// what the list reports and passed to the creation chain.
QString IdentifiantColonneClasse(uint8_t genre) { return IdentifiantColonneDeLaSorte(SorteListeClasses, genre); }

// Answers false when there is no current configuration. DeclarerColonnes counts on this: a true
// result means that the configuration pointer is not null.
bool GestionParEleves() {
  const TParametresConfiguration* c = ConfigurationBaseCourante();
  return c && c->GestionParEleves();
}

// The picture of the links cell: the program's "ETUDIANT" (links follow the
// students) or "PETITEMAIN" (links made by hand) when it carries them, else
// our own drawing of a student or of a hand, so that the state always shows.
QImage ImageLiensSelonEleves(bool suivent) {
  // One image is kept per state, so loading or painting happens once for each and later cell draws
  // take the copy in the map. The map has no lock: calls belong on the drawing thread.
  static std::map<bool, QImage> images;
  auto it = images.find(suivent);
  if (it != images.end()) return it->second;
  // Either sign of failure, the flag left false or a null image, leads to the painted picture
  // below.
  bool charge = false;
  QImage image = ChargerImageRessource(TClasseImage::Png, suivent ? "ETUDIANT" : "PETITEMAIN", &charge)->Image();
  if (!charge || image.isNull()) {
    // A new QImage holds uninitialised pixels, hence the transparent fill before painting. The
    // painter is local to this block, so it has finished with the image before the map copies it.
    image = QImage(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (suivent) {
      // A student: head and shoulders.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 90, 170));
      p.drawEllipse(QPointF(7, 4), 2.8, 2.8);
      // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn, here the upper
      // half of the circle. The shoulders thus run from y = 8 to y = 13 and stay inside the 14
      // pixels.
      p.drawChord(QRectF(2, 8, 10, 10), 0, 180 * 16);
    } else {
      // A hand: the palm and four fingers.
      p.setPen(QPen(QColor(110, 80, 50), 1));
      p.setBrush(QColor(235, 200, 160));
      // The fingers start at x = 3, 5.3, 7.6 and 9.9. The outer two begin at y = 3 and the middle
      // two at y = 1.5, which makes the middle ones reach higher. Being 7 high they end at 10 and
      // 8.5, below the top of the palm at 6, so the palm drawn next covers their bases.
      for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(3 + i * 2.3, 1.5 + (i == 0 || i == 3 ? 1.5 : 0), 2.2, 7), 1, 1);
      p.drawRoundedRect(QRectF(3, 6, 9, 6.5), 2, 2);
    }
  }
  return images.emplace(suivent, image).first->second;
}

// Tells the rows that are set in under a diploma from the diplomas themselves. Drawing and hints
// both use it, which keeps their indents in step.
bool EstPartie(TypeGenreRessource g) { return g == TypeGenreRessource::TD || g == TypeGenreRessource::Option; }

}  // namespace

// Whether the students panel is unfolded. The static is returned by reference, so the state is
// shared by all frames of this kind, lasts until the program ends and starts unfolded.
bool& PanneauEtudiantsDiplomesDeplie() {
  static bool deplie = true;
  return deplie;
}

// The state of the list's deploy button for all diplomas at once, shared between frames in the
// same way. BasculerDeploiement flips it; BasculerComposantes, which acts on one diploma, does not
// write it.
bool& DiplomesDeployes() {
  static bool deployes = true;
  return deployes;
}

// ---- Columns ---------------------------------------------------------------------------------

QString TInfoColonneVTListeClasse::TexteCellule() const {
  // Neither call takes a row number: the row to be drawn or hinted must already be the current one
  // when this method is entered.
  const TypeRessourceXi r = LireRessourceLigneListe();
  const uint32_t n = RessourceLigneListe();
  switch (NumeroColonne) {
    case CC_Code: return Q(r.code.Texte());
    case CC_Nom: return Q(r.nom.Texte());
    // A cursus number of 0 means none and leaves the cell empty.
    case CC_Cursus: return r.groupe.cursus ? Q(LibelleCursus(r.groupe.cursus)) : QString();
    case CC_Famille: return TexteFamilleAfficheeListes(GF_Classes);
    // Both columns read the entered headcount. DeclarerColonnes creates one or the other,
    // depending on whether the configuration manages by students.
    case CC_Effectif:
    case CC_EffSaisi: return QString::number(r.effectifSaisi);
    case CC_EffCalcule: return QString::number(r.effectifCalcule);
    // LibelleHeure is given twice the stored maximum, so a stored 6 is passed as 12. A stored 0
    // stands for no maximum to show and leaves the cell empty, here and in the weekly column.
    case CC_MHJ: return r.maxHeuresJour ? Q(LibelleHeure(2 * r.maxHeuresJour)) : QString();
    case CC_MHH: return r.maxHeuresHebdo ? Q(LibelleHeure(2 * r.maxHeuresHebdo)) : QString();
    // The two occupation columns differ in their weeks alone: the full domain here, the weeks the
    // user has selected in the next one.
    case CC_OccAnnuel: return Q(TexteOccupationRessource(n, GenreListeDiplomes, DomainePlein.Semaines()));
    case CC_OccPeriode:
      return Q(TexteOccupationRessource(n, GenreListeDiplomes, ParametresUtilisateur().SemainesSelectionnees().Semaines()));
    // A diploma without a calendar and one whose calendar yields an empty name both show the
    // default calendar's text.
    case CC_Calendrier: {
      const std::string nom = r.groupe.calendrier ? NomCalendrier(r.groupe.calendrier) : std::string();
      return Q(nom.empty() ? Calendriers_Defaut.Texte() : nom);
    }
    case CC_LibelleLong: return Q(NomCompletClasseDeRessource(n));
    case CC_Proprietaire: return Q(r.proprietaire.EnChaine());
    case CC_Profil: return Q(NomGroupeUtilisateurDeLogin(r.proprietaire.NomProtege(), NumeroProfilCourant()));
    case CC_Identifiant: return Q(r.identifiant.Texte());
    case CC_NbJoursPresent: return Q(TexteNombreJoursDePresence());
    // The cell itself shows a picture, drawn by DessinerCellule; this text serves its hint. TD and
    // option rows carry no such state and give an empty text.
    case CC_LiensEleve:
      if (r.genre != TypeGenreRessource::Classe) return {};
      return Q(r.groupe.liensSelonEleves ? EcrClasseHintGestionAuto : EcrClasseHintGestionManu);
    default: return {};
  }
}

// Draws the name in two layouts. A diploma keeps 15 pixels on its left for the deploy mark, while
// a TD or an option is set in further, under its diploma.
void TInfoColonneVTListeClasse::DessinerNom(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  const TypeRessourceXi r = LireRessourceLigneListe();
  const uint32_t n = RessourceLigneListe();
  if (!EstPartie(r.genre)) {
    // The deploy zone takes the cell's background too.
    DessinerTexteRessource(rect, etat, QString());
    // The 15 pixels here are counted again in the name's hint test in the constructor; change both
    // together, or hints will no longer match what is cut.
    DessinerTexteRessource(rect.adjusted(15, 0, 0, 0), etat, Q(r.nom.Texte()));
    // The mark of a diploma with components: open when they are shown.
    if (NombreRessourcesLieesCourante() != 0) DessinerMarqueDeploiement(rect, ComposantesDiplomeAffichees(n));
    return;
  }
  // The small 5 by 7 rectangle sits 25 pixels in and the text 35 pixels in. The same 35 is passed
  // to TexteDePartieEnRetrait by the name's hint.
  DessinerPartieEnRetrait(*p, rect, r, QRect(rect.left() + 25, rect.top() + 5, 5, 7), 35, Q(r.nom.Texte()));
}

// Draws one cell by column kind, for the current row. Columns without a case of their own fall
// through to plain resource text taken from TexteCellule.
void TInfoColonneVTListeClasse::DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CC_Code: DessinerCode(rect, etat); return;
    case CC_Nom: DessinerNom(rect, etat); return;
    case CC_HE: DessinerHorsEnseignement(rect, etat); return;
    case CC_Visible: DessinerOeil(rect, RessourceVisible(RessourceLigneListe())); return;
    case CC_Publiable: DessinerPubliable(rect, r.estPublie != 0); return;
    case CC_LiensEleve:
      if (r.genre == TypeGenreRessource::Classe)
        DessinerCentree(rect, ImageLiensSelonEleves(r.groupe.liensSelonEleves != 0));
      return;
    // Figures the user can enter are drawn as resource text, set to the right so that their digits
    // line up.
    case CC_Effectif:
    case CC_EffSaisi:
    case CC_MHJ:
    case CC_MHH: DessinerTexteRessource(rect, etat, TexteCellule(), Qt::AlignRight); return;
    case CC_Presents: DessinerPresence(aRow, rect); return;
    // Computed cells keep the skin's background.
    case CC_NbJoursPresent:
    case CC_EffCalcule:
    case CC_OccAnnuel:
    case CC_OccPeriode: DessinerTexte(rect, etat, true, Qt::AlignRight, TexteCellule()); return;
    default: DessinerTexteRessource(rect, etat, TexteCellule()); return;
  }
}

// Called for each title row, it decides in which of them the column's title appears. The presence
// display can have a second title row, holding the months and weeks of the strips.
void TInfoColonneVTListeClasse::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  // The list is needed for the geometry and the frame for its display mode, so nothing is drawn
  // when either is absent.
  if (!p || !Liste || !Fiche) return;
  const int32_t derniere = DerniereLigneDeTitre(*Liste);
  auto* fiche = static_cast<TFicheListeClasse*>(Fiche);
  switch (NumeroColonne) {
    case CC_Famille:
      if (aRow == derniere) DessinerTitreFamilleAvecBouton(rect, GF_Classes);
      return;
    case CC_OccAnnuel: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationAnnuelle)); return;
    case CC_OccPeriode: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationPeriode)); return;
    case CC_Visible:
      if (aRow == 0) DessinerTitreOeil(0, rect);
      return;
    case CC_Presents:
      // The title above, the months and weeks of the strips below.
      if (aRow == derniere) DessinerEntetePresence(rect);
      else if (aRow == 0) DessinerTitreColonne(rect);
      return;
    default:
      // With two title rows, the columns that have no case above show a single title across both.
      if (fiche->Presence() && derniere > 0) {
        // One title over both title rows, drawn whole in each of them.
        const QRect haut = Liste->RectangleCellule(0, 0), bas = Liste->RectangleCellule(0, derniere);
        // QRect::bottom() is the last pixel inside the rectangle, hence the + 1. With two rows of
        // 20 pixels starting at 0, top is 0 and bottom is 39, giving a height of 40.
        DessinerTitreColonne(QRect(rect.left(), haut.top(), rect.width(), bas.bottom() - haut.top() + 1));
        return;
      }
      if (aRow == derniere) DessinerTitreColonne(rect);
      return;
  }
}

// Folds or unfolds the TD and options of the current diploma. The edit chain is stopped first,
// since this click must not open the name for editing.
void TInfoColonneVTListeClasse::BasculerComposantes(TInfoModificationCellule& m) {
  m.Continuer = false;
  // When nothing was toggled, the sort and the redraw are skipped.
  if (!BasculerComposantesDiplome(RessourceLigneListe())) return;
  // Choix0 holds the sort column, as the presence sort in the constructor shows. At 0 the rows are
  // not sorted again, but the frame is still refreshed.
  if (EtatTri(TypeListeTriee::Classes).Choix0 != 0) TrierListeClasses(0, true, false);
  if (Fiche) Fiche->Actualiser(true);
}

// Sends an edit to the method for its column and passes m along, so that this method can stop the
// chain through m.Continuer. Columns without a case refuse the edit.
void TInfoColonneVTListeClasse::ModifierCellule(TInfoModificationCellule& m) {
  // The creation line takes a name and a code; the other columns let the
  // chain pass on to its end, where the diploma is created.
  if (EnCreation() && NumeroColonne != CC_Code && NumeroColonne != CC_Nom) return;
  switch (NumeroColonne) {
    case CC_Code: ModifierCode(m); break;
    case CC_Cursus: ModifierCursus(m); break;
    case CC_Calendrier: ModifierCalendrier(m); break;
    case CC_Nom: {
      auto* fiche = static_cast<TFicheListeClasse*>(Fiche);
      // The same cell serves two gestures: a press in the deploy zone of a diploma toggles its
      // components, anything else edits the name. The creation line is ruled out first, because it
      // has no stored row to read, and TD or option rows have nothing to unfold.
      if (!EnCreation() && fiche && ClicDansZoneDeploiement(Cellule(m), fiche->DernierClic()) &&
          LireRessourceLigneListe().genre == TypeGenreRessource::Classe) {
        BasculerComposantes(m);
        break;
      }
      ModifierNom(m);
      break;
    }
    case CC_Famille: ModifierFamille(m); break;
    case CC_Effectif:
    case CC_EffSaisi: ModifierEffectif(m); break;
    case CC_MHJ: ModifierMaxHeures(m, true); break;
    case CC_MHH: ModifierMaxHeures(m, false); break;
    case CC_HE: BasculerHorsEnseignement(m); break;
    case CC_LibelleLong: ModifierLibelleLong(m); break;
    case CC_Proprietaire: ModifierProprietaire(m); break;
    case CC_LiensEleve:
      // The choice between student-led and manual links is held by the diploma, so TD and option
      // rows refuse the edit.
      if (LireRessourceLigneListe().genre == TypeGenreRessource::Classe) BasculerLiensSelonEleves(m);
      else m.Continuer = false;
      break;
    case CC_Visible: BasculerVisibilite(m); break;
    case CC_Publiable: BasculerPublication(m); break;
    default: m.Continuer = false; break;
  }
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeClasse::TFicheListeClasse(QWidget* parent, bool presence)
    : TFicheListeAvecEtudiants(parent, GenreListeDiplomes, TypeGenreRessource::Classe, SorteListeClasses,
                               "FicheListeClasse"),
      presence_(presence) {
  PreparerListeAvecCreation("PanelTitreClasses", "ListeClasses", ListeClasse_Nouveau, EcrListeClasseCliquez);
  liste_->SetAvecBouton(TBoutonListe::Deploiement, true);
  // Mouse presses arrive at the viewport of a scrolling widget, so the filter goes there. The
  // recorded point is then in viewport coordinates.
  liste_->Liste()->viewport()->installEventFilter(this);
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherCompteursDiplomes(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) {
    return CreationPermise(DroitCreerDiplomes(), DroitNomme_CreerDesDiplomes);
  };
  // The requested column counts from 0 and the displayed columns from 1, hence c.X + 1. The
  // visibility and name columns are accepted without a modification right; for the name, this lets
  // a click unfold a diploma. Other columns need the right over diplomas or the one over TD.
  liste_->SurRequeteModification = [](TQLSkinListe* s, TListCoord c) {
    const QString id = s->IdentifiantColonneAffichee(c.X + 1);
    return id == IdentifiantColonneClasse(CC_Visible) || id == IdentifiantColonneClasse(CC_Nom) ||
           DroitModifierDiplomes() || DroitModifierTD();
  };
  liste_->Liste()->SurTerminerCreation = [this](TKvdCustomAbstractList*) { return TerminerCreation(); };
  liste_->OnBoutonDeploiementClick = [this](TQLSkinListe*) { BasculerDeploiement(); };
  // A cell too narrow for its text shows it whole in its hint.
  BrancherHints<TInfoColonneVTListeClasse>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    if (c.NumeroColonne == CC_Nom) {
      // A diploma's name comes after its mark, a TD's or an option's set in
      // further and in italics: each is hinted when its place cuts it.
      bool partie = false;
      // The callback notes the row's kind while that row is being read, and partie is tested once
      // HintCellule has returned. The final true asks for the text whatever the width, because the
      // fit is worked out below with the indents.
      const QString nom = HintCellule(s, colonne, ligne, [&] {
        partie = EstPartie(LireRessourceLigneListe().genre);
        return c.TexteCellule();
      }, 0, true);
      const int32_t largeur = s->Liste()->LargeurColonneAffichee(int32_t(colonne));
      // The text as it would be cut for its place is compared with the full name: equal means that
      // it fits and needs no hint.
      if (partie) return TexteDePartieEnRetrait(s->Liste()->font(), largeur, 35, nom) == nom ? QString() : nom;
      // The 15 is the mark's zone and the 4 a margin. In a column shown 92 wide, a name of up to
      // 73 pixels gets no hint and one of 74 does.
      return s->Liste()->fontMetrics().horizontalAdvance(nom) + 15 <= largeur - 4 ? QString() : nom;
    }
    // The link column tells what its picture means, whatever the width.
    return HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); }, 0, c.NumeroColonne == CC_LiensEleve);
  });
  // A row is moved alone, onto another row.
  liste_->SurRequeteDeplacement = [](TQLSkinListe* s, TListCoord c) {
    const int32_t cible = c.Y - s->Liste()->FixedRows() + 1;
    return s->NombreSelections() == 1 && int32_t(s->LigneSelectionnee(1)) != cible;
  };
  // The strips sort by the number of days of presence.
  liste_->SurTrierColonnes = [this, avant = liste_->SurTrierColonnes](TQLSkinListe* s, TypeTrisChanges t) {
    // The handler that was in place is captured in avant before being replaced, and still deals
    // with the other columns and with the full display. Dropping that call would stop those sorts.
    if (!presence_ || s->GetColonneTri(1) != IdentifiantColonneClasse(CC_Presents)) {
      if (avant) avant(s, t);
      return;
    }
    // The strips have no text to compare, as TexteCellule returns nothing for them. The sort
    // therefore uses the day-count column, which this display also declares.
    EtatTri(TypeListeTriee::Classes).Choix0 = CC_NbJoursPresent;
    TrierListe(TypeListeTriee::Classes, 0, true, true);
  };
  // The students panel under the list.
  CreerPanneauEtudiants(Q(ListeClasse_ListeEtudiants), PanneauEtudiantsDiplomesDeplie(), Q(EcrListeClasseRefermerListe),
                        Q(EcrListeClasseDeployerListe));
  titre_->SetCaption(Q(presence_ ? ListeClasse_TitrePresence : Diplomes_Diplomes));
  // The selection is held per kind of list outside the frame, so a newly built frame takes it up
  // again.
  SelectionnerElements(InfosListe(GenreListeDiplomes).Selection);
}

TFicheListeClasse::~TFicheListeClasse() = default;

// Notes where the mouse was pressed for ModifierCellule, then hands the event on to the base class
// so that normal handling goes ahead.
bool TFicheListeClasse::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) dernierClic_ = static_cast<QMouseEvent*>(e)->position().toPoint();
  return TFicheListeRessource::eventFilter(objet, e);
}

// Without the open relation table there is nothing to count, and the list has no data rows.
int32_t TFicheListeClasse::NombreLignesDonnees() const {
  return XiRelationRessources ? int32_t(NombreRessourcesDuGenreEtendu(TypeGenreRessource::Classe, 2, true)) : 0;
}

// The frame passes itself to the column; this is what lets DessinerTitre and ModifierCellule cast
// Fiche back to TFicheListeClasse.
void TFicheListeClasse::Colonne(uint8_t genre, int32_t largeur, bool modifiable, const QString& hint) {
  liste_->AjouterInfoColonne(new TInfoColonneVTListeClasse(this, genre, largeur, hint, modifiable));
}

// Declares the columns for the display and configuration in force. The presence display gets five:
// code, name, identifier, number of days and strips.
void TFicheListeClasse::DeclarerColonnes() {
  const TParametresConfiguration* config = ConfigurationBaseCourante();
  const bool eleves = GestionParEleves();
  Colonne(CC_Code, 62, true);
  Colonne(CC_Nom, 92, true);
  Colonne(CC_Identifiant, 62, false,
          HintIdentifiantUnique(ListeClasse_Diplome.Texte() + " " + ListeClasse_Ou.Texte() + " " +
                                ListeClasse_TDOption.Texte()));
  if (!presence_) {
    if (config && config->ModulesEtCursusActives()) Colonne(CC_Cursus, 42, true);
    Colonne(CC_Famille, 42, true,
            Q(EcrClasseHintDefinirFamilleDiplomes1.Texte() + " " + EcrClasseHintDefinirFamilleDiplomes2.Texte()));
    // eleves can be true only when a configuration exists, which is why config is read in this
    // branch without a test of its own.
    if (eleves) {
      Colonne(CC_EffSaisi, 42, true, Q(EcrClasseHintEffectifSaisi));
      Colonne(CC_EffCalcule, 42, false,
              Q(config->GestionEffectifSaisi() ? EcrClasseHintEffectifEleve2 : EcrClasseHintEffectifEleve));
    } else {
      Colonne(CC_Effectif, 42, true, Q(EcrClasseHintEff));
    }
    Colonne(CC_MHJ, 42, true, Q(EcrClasseHintMHJ));
    Colonne(CC_MHH, 42, true, Q(EcrClasseHintMHH));
    // With no configuration this column is kept, since the whole condition is negated, whereas the
    // cursus column above is then left out.
    if (!(config && config->ActivationCFA())) Colonne(CC_OccAnnuel, 42, false, Q(EcrClasseHintOcc1));
    Colonne(CC_OccPeriode, 42, false, Q(EcrClasseHintOcc2));
    Colonne(CC_Calendrier, 168, true);
    Colonne(CC_HE, 276, true, Q(EcrClasseHintTDHS));
    Colonne(CC_LibelleLong, 276, true);
  }
  // Declared in both displays: in the presence one, it is also the key by which the strips are
  // sorted.
  Colonne(CC_NbJoursPresent, 42, false, Q(ListeClasse_NombreJoursPresence));
  if (!presence_) {
    Colonne(CC_Proprietaire, 50, true, Q(EcrListeClasseHintProprietaire));
    Colonne(CC_Profil, 250, false, Q(EcrListeClasseHintProfilUtilisation));
    Colonne(CC_Visible, 42, true, Q(EcrClasseHintColProfVisible));
    Colonne(CC_Publiable, 42, true, Q(ListeClasse_HintPublie));
    if (eleves) Colonne(CC_LiensEleve, 42, true, Q(EcrClasseHintColClasseLiensEleve));
  } else {
    Colonne(CC_Presents, 475, false, Q(ListeClasse_SemainesPresence));
  }
}

void TFicheListeClasse::Activer() {
  // Dragging out deletes for a user who may delete diplomas, and is on in the
  // grid display whatever the right. The creation line's edit chain: name,
  // then code.
  ActiverAvecCreation(presence_, DroitSupprimerDiplomes(),
                      {IdentifiantColonneClasse(CC_Nom), IdentifiantColonneClasse(CC_Code)});
  PermettreGlissementPresDeLaGrille();
  // The deploy state is shared and may have changed while this frame was not active, so the button
  // is set from it again.
  MettreAJourBoutonDeploiement();
  ActiverPanneauEtudiants();
}

void TFicheListeClasse::AfficherCompteursDiplomes() {
  // The title is set before the table is tested, so it is right even when there is nothing to
  // count.
  titre_->SetCaption(Q(presence_ ? ListeClasse_TitrePresence : Diplomes_Diplomes));
  if (!XiRelationRessources) return;
  // Counted once, so that the caption and its tooltip come from the same figures.
  const TCompteursDiplomes c = CompterDiplomes();
  liste_->LibelleExtraction().SetCaption(Q(TexteCompteursDiplomes(c)));
  liste_->LibelleExtraction().Libelle()->setToolTip(Q(IndicationCompteursDiplomes(c)));
}

// Ends the creation chain by making a diploma from the code and name entered. It returns false on
// success as well as on refusal, so the result does not tell the two apart.
bool TFicheListeClasse::TerminerCreation() {
  TypeRessourceXi& e = RessourceEnSaisie();
  const uint32_t cree = CreerClasse(e.code.Texte(), e.nom.Texte(), 0);
  // A result of 0 means that no diploma was made: the user is told it already exists, and the
  // entry record is emptied so that the next creation starts afresh.
  if (cree == 0) {
    RefuserAvecBip(EcrClasseRessourceExistante.Texte());
    ViderRessourceEnSaisie();
    return false;
  }
  // The sort function is handed over along with the new number, so that the new row can be put in
  // its place and shown.
  MontrerRessourceCreee(cree, TrierListeClasses);
  return false;
}

// Shows or hides the components of all diplomas. The shared flag is flipped first because the next
// call and the button both read it; the rows are then sorted before the display is refreshed.
void TFicheListeClasse::BasculerDeploiement() {
  // While an entry is in progress nothing is toggled, and the button is set back to match the
  // unchanged flag.
  if (SaisieEnCours(false)) {
    MettreAJourBoutonDeploiement();
    return;
  }
  DiplomesDeployes() = !DiplomesDeployes();
  DefinirComposantesDiplomes(DiplomesDeployes());
  TrierListeClasses(0, true, false);
  MettreAJourBoutonDeploiement();
  ActualiserAffichageCourant(true, true, false, 0);
}

void TFicheListeClasse::MettreAJourBoutonDeploiement() {
  MontrerBoutonDeploiement(DiplomesDeployes(), ListeClasse_MasquerComposantes, ListeClasse_AfficherComposantes);
}

// Registers the builder of this frame under its name; it must run before a display asks for that
// name. One frame class serves both displays: the one named "PRESENCE" gets the strips, any other
// the full set of columns.
void InstallerListeClasse() {
  EnregistrerCadre("TFicheListeClasse", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    return new TFicheListeClasse(parent, affichage.Nom() == "PRESENCE");
  });
}

}  // namespace vt
