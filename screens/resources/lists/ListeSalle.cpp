/*
 * Draws, edits and creates the rows of the room list. Column objects read the current row through
 * LireRessourceLigneListe and choose their drawing, text or edit by column number. The frame's
 * constructor connects the list's callbacks, DeclarerColonnes hands it the columns, and Activer
 * sets up the creation line and the deploy button. A group's rooms appear under it through marks
 * on the links between group and room: SallesDuGroupeDeployees reads those marks and
 * BasculerSallesDuGroupe flips them, for the name cell as for the deploy button.
 * InstallerListeSalle registers the frame and lends the list's sort criterion and owner cell to
 * the free-room search.
 */
#include "screens/resources/lists/ListeSalle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/libelles/SupLibelles.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/resources/lists/CompteExtraction.h"
#include "screens/selection/Confirmation.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "screens/planning/occupation/TexteOccupationSalle.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/resources/ListesRessources.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/ChoixFamille.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/core/ListeDessinee.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

const TChaineRessource ListeSalle_Titre{"SupConstSalles1", "Salles"};
const TChaineRessource ListeSalle_Nouvelle{"SupConstNouvelle1", "Nouvelle"};
const TChaineRessource ListeSalle_Cliquez{"EcrListeSalleCliquez", "Cliquez ici pour créer une nouvelle salle"};
const TChaineRessource ListeSalle_Existante{"EcrSalleRessourceExistante",
                                            "Une salle de même code ou de même nom existe déjà."};
const TChaineRessource ListeSalle_SalleMin{"SupConstSalle", "salle"};
const TChaineRessource ListeSalle_HintSite{"EcrSalleHintSite", "Site de la salle"};
const TChaineRessource ListeSalle_HintFamille{"EcrSalleHintFamille", "Famille de la salle"};
const TChaineRessource ListeSalle_HintEffectif{"EcrSalleHintEffectif", "Capacité de la salle"};
// Joined to the next text by a space, so that the room count column has one hint made of both.
const TChaineRessource ListeSalle_HintNb1{"EcrSalleHintNBSalle1", "Nombre de salles :"};
const TChaineRessource ListeSalle_HintNb2{"EcrSalleHintNBSalle2",
                                          "à partir de 2, la salle est un groupe de salles interchangeables"};
const TChaineRessource ListeSalle_HintOcc1{"EcrSalleHintOcc1", "Occupation de la salle"};
const TChaineRessource ListeSalle_OccTotale{"EcrParametrePreferenceDonneesApportOccTotale",
                                            "sur la totalité des cours"};
const TChaineRessource ListeSalle_OccPartielle{"EcrParametrePreferenceDonneesApportOccPartielle",
                                               "sur les cours de la période"};
const TChaineRessource ListeSalle_HintOcc2{"EcrSalleHintOcc2", "Le bouton du titre"};
const TChaineRessource ListeSalle_HintOcc3{"EcrSalleHintOcc3", "choisit le mode de calcul."};
const TChaineRessource ListeSalle_HintProprietaire{"EcrSalleHintProprietaire", "Propriétaire et accès de la salle"};
const TChaineRessource ListeSalle_HintProfil{"EcrListeSalleHintProfilUtilisation",
                                             "Profil d'utilisation du propriétaire"};
const TChaineRessource ListeSalle_HintVisible{"EcrSalleHintColProfVisible", "Salle visible"};
const TChaineRessource ListeSalle_HintPublie{"EcrProfesseurHintColProfPublie", "Publiée"};
const TChaineRessource ListeSalle_HintEmail{"EcrSalleHintEmailResponsable", "E-mail du responsable de la salle"};
const TChaineRessource ListeSalle_AfficherComposantes{"EcrSalleBoutonAfficherComposantes",
                                                      "Afficher les salles des groupes"};
const TChaineRessource ListeSalle_MasquerComposantes{"EcrSalleBoutonMasquerComposantes",
                                                     "Masquer les salles des groupes"};

// Left margins of the name, in pixels. The 18 applies to plain rooms as well as groups, so that
// names line up whether or not a deploy mark stands before them; a member's 28 indents it 10
// further.
constexpr int32_t MargeNom = 18;
constexpr int32_t MargeNomMembre = 28;

// Works on a record already read, without another lookup. A count of 1 is a plain room and 2 is
// the smallest group.
bool EstGroupeDeSallesLu(const TypeRessourceXi& r) { return r.genre == TypeGenreRessource::Salle && r.salle.nombreSalles >= 2; }

// A room of a room group: one room, linked under a group.
bool EstSalleMembreLue(const TypeRessourceXi& r) {
  // The record alone cannot tell a member from a room standing on its own, so the current main
  // resource number decides. That number is state outside the record: ask only while the row of r
  // is the current one.
  return r.genre == TypeGenreRessource::Salle && r.salle.nombreSalles == 1 && NumeroRessourcePrincipaleCourante() != 0;
}

// Column numbers are fixed, while the user can choose the columns on screen, so code that starts
// from a displayed column compares identifiers built here rather than positions.
QString IdentifiantColonneSalle(uint8_t numero) { return IdentifiantColonneDeLaSorte(SorteListeSalles, numero); }

// Starts from the user's current occupation settings and replaces only the weeks with the full
// domain, so the yearly figure still follows the other settings.
QString OccupationAnnuelleSalle(uint32_t salle) {
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  reglages.semaines = DomainePlein;
  return Q(TexteOccupationRessource(salle, GenreListeSalles, reglages));
}

QString OccupationPeriodeSalle(uint32_t salle) { return Q(TexteOccupationSalle(salle)); }

// Gives two lines separated by CR LF. A nonzero mode makes the first one "Occupation de la salle
// sur la totalité des cours"; zero ends it with "sur les cours de la période". The second line
// tells that the title button chooses the mode.
QString TexteOccupationHint() {
  return Q(ListeSalle_HintOcc1.Texte() + " " +
           (ParametresUtilisateur().ModeOccupation() ? ListeSalle_OccTotale.Texte() : ListeSalle_OccPartielle.Texte()) +
           "\r\n" + ListeSalle_HintOcc2.Texte() + " " + ListeSalle_HintOcc3.Texte());
}

}  // namespace

// One flag for the whole list, held outside the frame and handed out by reference so that callers
// can change it. It is the button's state, separate from the link marks: BasculerSallesDuGroupe
// changes links without touching it.
VT_INSTANCE_STATIQUE(DeploiementSallesListe, bool)

bool& DeploiementSalles() { return DeploiementSallesListe(); }

bool SallesDuGroupeDeployees(uint32_t groupe) {
  // Links cannot be read without the relation cursor, so its absence answers the same as a
  // collapsed group. The group test comes next to spare plain rooms the collection of members.
  if (!XiRelationRessources || !TSalle::EstGroupeDeSalles(groupe)) return false;
  TCardinalDynArray salles;
  SallesDuGroupeDeSalles(groupe, salles);
  return MembreDuGroupeDeploye(groupe, salles);
}

bool BasculerSallesDuGroupe(uint32_t groupe) {
  if (!TSalle::EstGroupeDeSalles(groupe)) return false;
  TCardinalDynArray salles;
  // A group with no linked rooms has nothing to show, so it reports no change and its caller has
  // no reason to sort or redraw.
  if (SallesDuGroupeDeSalles(groupe, salles) == 0) return false;
  // The direction is settled once, before any link is marked. Asking again inside the loop would
  // read marks already changed, and the rooms of one group could end up in different states.
  const bool afficher = !SallesDuGroupeDeployees(groupe);
  bool change = false;
  // The collected rooms may include the group itself. Its own link must stay as it is, since a
  // link from a room to itself is what shows it as a row of its own (see TerminerCreation). The
  // marking call stands before the "|| change" so that it still runs for the remaining rooms once
  // one of them has changed.
  for (uint32_t s : salles)
    if (s != groupe) change = MarquerLienAffiche(groupe, s, afficher) || change;
  return change;
}

// ---- Columns ---------------------------------------------------------------------------------

QString TInfoColonneVTListeSalle::TexteCellule() const {
  // The record is read once for the row, but capacity, occupation and full name are asked by
  // resource number because they are computed or looked up elsewhere.
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CS_Code: return Q(r.code.Texte());
    case CS_Nom: return Q(r.nom.Texte());
    case CS_LibelleLong: return Q(NomCompletSalleDeRessource(RessourceLigneListe()));
    case CS_Famille: return TexteFamilleAfficheeListes(GF_Salles);
    // A capacity of 0 is no capacity.
    case CS_Effectif: {
      const uint32_t capacite = EffectifRessource(RessourceLigneListe());
      return capacite > 0 ? QString::number(capacite) : QString();
    }
    case CS_NombreSalles: return QString::number(r.salle.nombreSalles);
    case CS_OccAnnuelle: return OccupationAnnuelleSalle(RessourceLigneListe());
    case CS_OccPeriode: return OccupationPeriodeSalle(RessourceLigneListe());
    case CS_Acces: return Q(r.proprietaire.EnChaine());
    // The profile is not a field of the room: it is found from the owner's login and the current
    // profile number.
    case CS_Profil: return Q(NomGroupeUtilisateurDeLogin(r.proprietaire.NomProtege(), NumeroProfilCourant()));
    case CS_EmailResp: return Q(r.salle.EmailResponsable().Texte());
    case CS_Identifiant: return Q(r.identifiant.Texte());
    case CS_Site:
      if (r.salle.site == TSites::SiteIndefini()) return QStringLiteral("<<>>");
      return Q(Sites().NomSite(r.salle.site));
    default: return {};
  }
}

// Paints in layers: the background with an empty text, then the deploy mark for a group, then the
// name. Drawing the background later would cover the other two.
void TInfoColonneVTListeSalle::DessinerNom(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  const bool membre = EstSalleMembreLue(r);
  QString texte = Q(r.nom.Texte());
  // The count is added only in the occupation display: a group "Labo" of 3 rooms reads "Labo (3)"
  // there and "Labo" elsewhere. TexteCellule does not add it, so the hint shows the plain name.
  if (EstGroupeDeSallesLu(r) && NomAffichageListes() == "OCCUPATION") texte += QString(" (%1)").arg(r.salle.nombreSalles);
  MettreAJourRessourceCouranteSiNecessaire();
  DessinerTexte(rect, etat, true, Qt::AlignLeft, QString());
  if (EstGroupeDeSallesLu(r)) DessinerMarqueDeploiement(rect, SallesDuGroupeDeployees(RessourceLigneListe()));
  // The painter is shared with the cells drawn next; save and restore keep a member's italics from
  // spreading to them.
  p->save();
  if (membre) {
    QFont f = p->font();
    f.setItalic(true);
    p->setFont(f);
  }
  // Only the left edge moves, so the text still ends at the cell's right edge whatever its indent.
  DessinerTexteAvecMarges(*p, rect.adjusted(membre ? MargeNomMembre : MargeNom, 0, 0, 0), texte, 0, 2);
  p->restore();
}

void TInfoColonneVTListeSalle::DessinerSite(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  // A room of a group takes the group's site: its cell stays empty.
  if (EstSalleMembreLue(r)) {
    DessinerTexte(rect, etat, true, Qt::AlignLeft, QString());
    return;
  }
  DessinerTexte(rect, etat, false, Qt::AlignLeft, QString());
  const uint32_t site = r.salle.site;
  p->save();
  if (site == TSites::SiteIndefini()) {
    p->setPen(Qt::red);
  } else {
    // The site's colour is packed with red in the low byte and blue in the third: 0xFF8000 gives
    // red 0, green 128, blue 255. Reading it as a usual RGB value would swap red and blue.
    const int32_t c = Sites().CouleurSite(site);
    // A square of 7 pixels, centred in the height: in a row 17 high it starts 5 below the top. It
    // covers 3 to 10 from the left, which leaves 3 pixels before the site's name at 13.
    p->fillRect(QRect(rect.left() + 3, rect.top() + (rect.height() - 7) / 2, 7, 7),
                QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    DessinerTexteAvecMarges(*p, rect.adjusted(13, 0, 0, 0), Q(Sites().NomSite(site)), 0, 2);
  }
  p->restore();
}

// The column and row arguments are ignored: the column object knows its number, and the row is the
// one the list has made current. Each case draws its own background, so a new column must do so
// too or fall to the default.
void TInfoColonneVTListeSalle::DessinerCellule(int32_t, int32_t, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CS_Code: DessinerCode(rect, etat); return;
    case CS_Nom: DessinerNom(rect, etat); return;
    case CS_Site: DessinerSite(rect, etat); return;
    case CS_Effectif: DessinerTexteRessource(rect, etat, TexteCellule(), Qt::AlignRight); return;
    case CS_NombreSalles:
      // A room of a group has the skin's background: its count is not edited.
      MettreAJourRessourceCouranteSiNecessaire();
      DessinerTexte(rect, etat, EstSalleMembreLue(r), Qt::AlignRight, TexteCellule());
      return;
    // Both figures are computed, not typed, and take the same background flag as the other cells
    // that cannot be edited.
    case CS_OccAnnuelle:
    case CS_OccPeriode:
      MettreAJourRessourceCouranteSiNecessaire();
      DessinerTexte(rect, etat, true, Qt::AlignRight, TexteCellule());
      return;
    // The background goes first with no text, then the owner's drawing on top of it. No background
    // colour is passed here, unlike in the free-room search.
    case CS_Acces:
      DessinerTexte(rect, etat, false, Qt::AlignLeft, QString());
      DessinerProprietaireSalleRecherche(RessourceLigneListe(), *p, rect);
      return;
    case CS_Profil:
    case CS_Identifiant: DessinerTexte(rect, etat, true, Qt::AlignLeft, TexteCellule()); return;
    // Visibility is asked by resource number, while publication comes from the record already
    // read.
    case CS_Visible: DessinerOeil(rect, RessourceVisible(RessourceLigneListe())); return;
    case CS_Publiable: DessinerPubliable(rect, r.estPublie != 0); return;
    default: DessinerTexte(rect, etat, false, Qt::AlignLeft, TexteCellule()); return;
  }
}

void TInfoColonneVTListeSalle::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !Liste || !Fiche) return;
  // The title spreads over the title rows: only the last one draws it.
  if (aRow != DerniereLigneDeTitre(*Liste)) return;
  // The columns drawn here with a button must be the ones BoutonDeColonne answers for, otherwise a
  // title would show a button that has no action, or the reverse.
  switch (NumeroColonne) {
    case CS_Famille: DessinerTitreFamilleAvecBouton(rect, GF_Salles); return;
    case CS_OccAnnuelle: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationAnnuelle)); return;
    case CS_OccPeriode: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationPeriode)); return;
    case CS_Visible: DessinerTitreOeil(0, rect); return;
    default: DessinerTitreColonne(rect); return;
  }
}

// Sends the edit to the method for the column. Setting Continuer to false is how a case refuses:
// the list then opens no editor.
void TInfoColonneVTListeSalle::ModifierCellule(TInfoModificationCellule& m) {
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CS_Code: ModifierCode(m); break;
    case CS_Nom: {
      // The deploy zone of a room group shows or hides its rooms.
      if (BasculerSiZoneDeploiement(m, BasculerSallesDuGroupe, TypeListeTriee::Salles, TrierListeSalles)) break;
      // Reached only when the click was not taken by the deploy zone, so showing or hiding rooms
      // never opens the name for editing as well.
      ModifierNom(m);
      break;
    }
    case CS_Site: ModifierSite(m); break;
    case CS_LibelleLong: ModifierLibelleLong(m); break;
    case CS_Famille: ModifierFamille(m); break;
    case CS_Effectif: ModifierEffectif(m); break;
    case CS_NombreSalles:
      // A row under a group stands for exactly one room; a count typed there would turn a member
      // into a group, so the edit is refused.
      if (EstSalleMembreLue(r)) {
        m.Continuer = false;
        break;
      }
      ModifierNombreSalles(m);
      break;
    case CS_Acces: ModifierProtection(m); break;
    case CS_Visible: BasculerVisibilite(m); break;
    case CS_Publiable: BasculerPublication(m); break;
    case CS_EmailResp: ModifierEmailResponsable(m); break;
    // Identifier, profile and both occupation columns end here. They are the ones DeclarerColonnes
    // declares as not modifiable; keep the two in step.
    default: m.Continuer = false; break;
  }
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeSalle::TFicheListeSalle(QWidget* parent)
    : TFicheListeRessource(parent, GenreListeSalles, TypeGenreRessource::Salle, SorteListeSalles,
                           "FicheListeSalle") {
  PreparerListeAvecCreation("PanelTitreSalles", "ListeSalles", ListeSalle_Nouvelle, ListeSalle_Cliquez);
  liste_->SetAvecBouton(TBoutonListe::Deploiement, true);
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherCompteurs(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) {
    return CreationPermise(DroitCreerSalles(), DroitNomme_CreerDesSalles);
  };
  // The visibility and name columns pass without the right to modify rooms: the eye is a display
  // choice, and the name cell also holds the deploy zone of a group. Other columns need the right.
  // The list's column is shifted by one for the lookup, so c.X 0 asks for displayed column 1.
  liste_->SurRequeteModification = [](TQLSkinListe* s, TListCoord c) {
    const QString id = s->IdentifiantColonneAffichee(c.X + 1);
    return id == IdentifiantColonneSalle(CS_Visible) || id == IdentifiantColonneSalle(CS_Nom) ||
           DroitModifierSalles();
  };
  liste_->Liste()->SurTerminerCreation = [this](TKvdCustomAbstractList*) { return TerminerCreation(); };
  liste_->OnBoutonDeploiementClick = [this](TQLSkinListe*) { BasculerDeploiement(); };
  // The text is passed as a function, so an occupation figure is computed only if HintCellule asks
  // for it.
  BrancherHints<TInfoColonneVTListeSalle>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    // The site column's picture takes 16 pixels of its width.
    return HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); }, c.NumeroColonne == CS_Site ? 16 : 0);
  });
  titre_->SetCaption(Q(ListeSalle_Titre));
  // The selection is kept with the list kind rather than in the frame, so a newly built frame
  // takes up the one left by the previous frame.
  SelectionnerElements(InfosListe(GenreListeSalles).Selection);
}

TFicheListeSalle::~TFicheListeSalle() = default;

// The column object is handed to the list at once and this frame keeps no pointer to it.
void TFicheListeSalle::Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint) {
  liste_->AjouterInfoColonne(new TInfoColonneVTListeSalle(this, numero, largeur, hint, modifiable));
}

void TFicheListeSalle::DeclarerColonnes() {
  // Built once and shared by both occupation columns, whose hints are the same.
  const QString occupation = TexteOccupationHint();
  Colonne(CS_Code, 62, true);
  Colonne(CS_Nom, 92, true);
  Colonne(CS_Identifiant, 62, false, HintIdentifiantUnique(ListeSalle_SalleMin.Texte()));
  Colonne(CS_LibelleLong, 250, true);
  // Without sites the site column does not exist.
  if (Sites().AvecSites()) Colonne(CS_Site, 92, true, Q(ListeSalle_HintSite));
  Colonne(CS_Famille, 92, true, Q(ListeSalle_HintFamille));
  Colonne(CS_Effectif, 42, true, Q(ListeSalle_HintEffectif));
  Colonne(CS_NombreSalles, 42, true, Q(ListeSalle_HintNb1.Texte() + " " + ListeSalle_HintNb2.Texte()));
  Colonne(CS_OccAnnuelle, 42, false, occupation);
  Colonne(CS_OccPeriode, 42, false, occupation);
  Colonne(CS_Acces, 45, true, Q(ListeSalle_HintProprietaire));
  Colonne(CS_Profil, 250, false, Q(ListeSalle_HintProfil));
  Colonne(CS_Visible, 42, true, Q(ListeSalle_HintVisible));
  Colonne(CS_Publiable, 42, true, Q(ListeSalle_HintPublie));
  Colonne(CS_EmailResp, 92, true, Q(ListeSalle_HintEmail));
}

void TFicheListeSalle::Activer() {
  // Dragging out deletes for a user who may delete rooms, and is on in the
  // grid display whatever the right. The creation line's edit chain: name,
  // then code.
  ActiverAvecCreation(false, DroitSupprimerSalles(),
                      {IdentifiantColonneSalle(CS_Nom), IdentifiantColonneSalle(CS_Code)});
  PermettreGlissementPresDeLaGrille();
  liste_->SetOrdreEdition(0, 3);
  // The deploy flag lives outside the frame and may have changed since it was last active, so the
  // button is set again from it.
  MettreAJourBoutonDeploiement();
}

void TFicheListeSalle::AfficherCompteurs() {
  // Without the relation cursor there is nothing to count, and the title and counter stay as they
  // were.
  if (!XiRelationRessources) return;
  titre_->SetCaption(Q(ListeSalle_Titre));
  AfficherCompteExtraction(*liste_, TypeGenreRessource::Salle);
}

bool TFicheListeSalle::TerminerCreation() {
  TypeRessourceXi& e = RessourceEnSaisie();
  // The creation line chains only the name and the code, so the capacity comes from the user's
  // default. A result of 0 means that no room was created.
  const uint32_t cree = CreerSalle(e.code.Texte(), e.nom.Texte(), ParametresUtilisateur().EffectifSalleParDefaut());
  if (cree == 0) {
    // The method leaves before ViderRessourceEnSaisie, so what the user typed is still there to be
    // corrected.
    RefuserAvecBip(ListeSalle_Existante.Texte());
    return false;
  }
  // The new room is extracted, so that the list shows it.
  MarquerLienAffiche(cree, cree, true);
  // Sorting comes after the link is marked, so that the new room is among the shown rows when they
  // are ordered. The typed record is emptied last, once nothing needs its code or name.
  TrierListeSalles(0, true, false);
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
  ViderRessourceEnSaisie();
  return false;
}

void TFicheListeSalle::MettreAJourBoutonDeploiement() {
  // The first text goes with the deployed state: the hint names what a press will do, not what is
  // shown now.
  MontrerBoutonDeploiement(DeploiementSalles(), ListeSalle_MasquerComposantes, ListeSalle_AfficherComposantes);
}

void TFicheListeSalle::BasculerDeploiement() {
  // Every room group's rooms follow the button.
  DeployerChaqueGroupe(
      DeploiementSalles(), [] { return XiRessource->salle.nombreSalles >= 2; }, SallesDuGroupeDeployees,
      BasculerSallesDuGroupe, [this] { MettreAJourBoutonDeploiement(); });
}

// An empty answer means that the column's title has no button.
std::optional<TBoutonTitre> TFicheListeSalle::BoutonDeColonne(uint8_t n) const {
  switch (n) {
    case CS_Famille: return TBoutonTitre::Famille;
    case CS_OccAnnuelle: return TBoutonTitre::OccupationAnnuelle;
    case CS_OccPeriode: return TBoutonTitre::OccupationPeriode;
    default: return std::nullopt;
  }
}

void InstallerListeSalle() {
  EnregistrerCadre("TFicheListeSalle", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeSalle(parent);
  });
  // The free-room search orders the rooms it finds by the room list's
  // criterion (it keeps its default for a criterion it does not know).
  TFicRechercheSallesLibres::CritereTriSalles() = [] { return EtatTri(TypeListeTriee::Salles).Courant; };
  // Its access column is the room list's owner cell.
  TFicRechercheSallesLibres::DessinerAcces() = [](uint32_t salle, QPainter& p, const QRect& cellule, const QColor& fond) {
    DessinerProprietaireSalleRecherche(salle, p, cellule, &fond);
  };
}

}  // namespace vt
