/*
 * Paints and edits one column of the module or cursus list, chosen by its column number, reading
 * and changing the element through the screen interface. Drawing relies on the list's walk having
 * already made the row's element current, whereas editing selects the row itself. An edit copies
 * the caller's key and continuation flag into the cell record, works on that record and copies it
 * back at the end. A column built without a screen draws no cell content and accepts no edit.
 */
#include "ui/lists/columns/ColonnesModules.h"

#include <QApplication>
#include <algorithm>
#include <QPainter>

#include "data/textes/TextesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/TexteListe.h"

namespace vt {

namespace {

// The default reason of Refuser, shown when the screen turns down a code, a new name or a
// creation.
const TChaineRessource NomDejaDansLaListe{"SupConstCe_nom_est_déjà_dans_la_liste.10", "Ce nom est déjà dans la liste."};
const TChaineRessource NomVide{"EcrListeModuleNomVide",
                               "Le nom ne peut pas être vide : tapez un nom, ou Échap pour garder celui qu'il avait."};

// The column number is used directly as an index into the kind's identifiers, so CM_Code reads
// entry 1, not entry 0. A number past the end gives an empty identifier, and an identifier without
// a definition gets an empty definition instead of an error.
TypeDefinitionColonne DefinitionModule(uint8_t numero) {
  const auto& ids = IdentifiantsDeLaSorte(SLC_Modules);
  const std::string_view id = numero < ids.size() ? ids[numero] : std::string_view{};
  const auto d = RechercherDefinitionColonne(SLC_Modules, id);
  return d ? *d : DefinitionVide(SLC_Modules, id);
}

// Setting the final key to tvAucune after the message replaces whatever key the record held, so a
// refused entry does not return tvRetour as an accepted one does.
void Refuser(TypeToucheDeValidation& toucheFinale, const TChaineRessource& motif = NomDejaDansLaListe) {
  QApplication::beep();
  AfficherBoiteDeDialogue(true, motif, {}, false, 0, 0, 0, nullptr, BD_OK, 0);
  toucheFinale = TypeToucheDeValidation::tvAucune;
}

// Reads the state left by the last entry: either flag, cancelled or ended by loss of focus, is
// enough to stop the walk.
bool EntreeContinue() { return (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0; }

}  // namespace

// 150 hundredths of an hour, for example, are 90 minutes.
int32_t CentiemesVersMinutes(uint32_t centiemes) { return int32_t(TCustomTime::CentiemesVersMinutes(centiemes)); }

QString MinutesVersTexte(int32_t minutes) { return QString::fromStdString(TCustomTime::MinutesVersTexte(minutes)); }

// The definition is looked up twice because the base class needs its identifier before the
// Definition member is built.
TInfoColonneVTListeModule::TInfoColonneVTListeModule(TEcranListeElements* ecran, bool modifiable,
                                                     const QString& titre, int32_t largeur, uint8_t numeroColonne)
    : TInfoColonneVTClientGraphique(DefinitionModule(numeroColonne).Identifiant, largeur, titre),
      NumeroColonne(numeroColonne),
      Definition(DefinitionModule(numeroColonne)),
      Ecran(ecran) {
  Modifiable = modifiable;
}

void TInfoColonneVTListeModule::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  // The title stands on the last title row, above the creation line: each
  // title row paints its own background over what an upper row drew.
  const bool creation = Liste->KvdOptions().Contient(TKvdOption::AvecCreation);
  // With three fixed rows the title goes on row 1 when there is a creation line (3 - 2) and on row
  // 2 when there is none (3 - 1).
  if (aRow != Liste->FixedRows() - (creation ? 2 : 1)) return;
  if (NumeroColonne == CM_Famille) DessinerTitreFamille(aRow, rect);
  else DessinerTitreTexte(aRow, rect, Definition);
}

// Places the chooser widget at the left of the title and centres the family name in the width that
// remains. Painting therefore also positions the widget, so it follows the column when that is
// moved or resized.
void TInfoColonneVTListeModule::DessinerTitreFamille(int32_t aRow, QRect rect) {
  QPainter* p = Peintre();
  (void)aRow;
  if (!p || !Ecran) return;
  int32_t gauche = rect.left();
  if (QWidget* choix = Ecran->ChoixFamille()) {
    // The max keeps a chooser taller than the row at the row's top instead of letting it rise
    // above.
    const QPoint coin(rect.left() + 1, rect.top() + std::max(0, (rect.height() - choix->height()) / 2));
    // Moved only on a change: a move while the list paints asks for another paint.
    if (choix->pos() != coin) choix->move(coin);
    // A column narrower than the chooser hides it, and the name then gets the whole width.
    const bool voir = rect.width() >= choix->width();
    if (choix->isVisible() != voir) choix->setVisible(voir);
    // QRect's right edge is inclusive, hence the + 1: a chooser 20 pixels wide in a cell starting
    // at 100 covers 101 to 120, and the name's area starts at 121.
    if (voir) gauche = choix->geometry().right() + 1;
  }
  const std::string nom = Ecran->NomFamilleChoisie();
  QFont police = p->font();
  police.setBold(true);
  p->save();
  p->setFont(police);
  DessinerTexteAvecMarges(*p, QRect(QPoint(gauche, rect.top()), rect.bottomRight()),
                          QString::fromStdString(nom.empty() ? TraduireCle("SupConstFamille1") : nom), 3, 3,
                          Qt::AlignHCenter);
  p->restore();
}

// The cell's position and state are recorded before the switch. A column number outside the four
// known ones draws nothing.
void TInfoColonneVTListeModule::DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  if (!Ecran) return;
  PreparerDessinCellule(aCol, aRow, rect, etat);
  switch (NumeroColonne) {
    case CM_Code: return DessinerTexte(rect, etat, false, Qt::AlignLeft, QString::fromStdString(Ecran->Code()));
    case CM_Libelle: {
      // The colour marks an empty element only on unselected rows; a selected row keeps the pen
      // the list has set.
      const bool rouge = !etat.Contient(TListKvdDrawStateItem::gdSelected) && Ecran->ElementVide();
      return DessinerTexteCouleur(rect, etat, false, Qt::AlignLeft, QString::fromStdString(Ecran->Nom()), rouge,
                                  0x000000FF);
    }
    case CM_Famille:
      return DessinerTexte(rect, etat, false, Qt::AlignLeft, QString::fromStdString(Ecran->LibelleSousFamilles()));
    case CM_Duree:
      return DessinerTexte(rect, etat, true, Qt::AlignRight,
                           MinutesVersTexte(CentiemesVersMinutes(Ecran->DureeCentiemes())));
    default: return;
  }
}

// Shows the name being typed, and only in the name column while a creation entry is open. The text
// is lowered by 2 pixels, as it is in the data cells.
void TInfoColonneVTListeModule::DessinerLigneCreation(int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = Peintre();
  if (!p || !Ecran || NumeroColonne != CM_Libelle || Liste->ModeInteraction() != TModeInteraction::SaisieCreation)
    return;
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), QString::fromStdString(Ecran->NomEnCreation()), 3, 3);
}

bool TInfoColonneVTListeModule::Saisir(int32_t aCol, int32_t aRow, QString& texte, int32_t longueur,
                                       TypeToucheDeValidation& toucheFinale) {
  return SaisirTexteDansListe(Liste, Liste->RectangleCellule(aCol, aRow), texte, toucheFinale, {}, 0, longueur);
}

// The edit works on the cell's record, handed back to the list at the end.
void TInfoColonneVTListeModule::Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                                         bool& continuer) {
  if (!Ecran || !Liste) return;
  // Whether this is the sort column is recorded before the entry opens, and ModifierCellule uses
  // that answer at its end.
  PreparerInfoCellule(aCol, aRow, toucheFinale, continuer, Ecran->EstColonneDeTri(NumeroColonne));
  // Kept as a separate method so that its early returns still pass through RendreInfoCellule;
  // otherwise the caller would miss the changed continuation flag.
  ModifierCellule();
  RendreInfoCellule(toucheFinale, continuer);
}

void TInfoColonneVTListeModule::ModifierCellule() {
  TypeInfoCellule& info = InfoCellule();
  const TModeInteraction mode = Liste->ModeInteraction();
  const bool modification = mode == TModeInteraction::SaisieModification;
  const bool creation = mode == TModeInteraction::SaisieCreation;
  // Data rows count from 1: with two fixed rows, list row 2 is data row 1.
  const int32_t ligne = info.Row - Liste->FixedRows() + 1;
  bool entreeFaite = false;
  switch (NumeroColonne) {
    case CM_Code:
    case CM_Libelle: {
      if (NumeroColonne == CM_Code && !modification) return;  // a creation passes the code by
      if (modification) Ecran->AllerALaLigne(ligne);
      QString texte = modification ? QString::fromStdString(NumeroColonne == CM_Code ? Ecran->Code() : Ecran->Nom())
                                   : QString();
      // The entry works on a copy of the key, so the key that closed it does not reach the record.
      // The record gets tvRetour or tvAucune below, or keeps the key it came with when the entry
      // fails.
      TypeToucheDeValidation touche = info.ToucheFinale;
      if (!Saisir(info.Col, info.Row, texte, NumeroColonne == CM_Code ? 20 : 50, touche)) {
        info.Continuer = false;
        return;
      }
      if (modification) {
        entreeFaite = true;
        // The list repaints while the entry is open, and its walk moves the
        // screen's current element: the row's element is made current again.
        Ecran->AllerALaLigne(ligne);
        // Spaces are removed at both ends here. An empty code still goes to ModifierCode, which
        // decides; only an empty name is stopped beforehand.
        const std::string valeur = texte.trimmed().toStdString();
        // An element keeps a name: an emptied one is refused for what it is,
        // not as a name the list already has.
        if (NumeroColonne == CM_Libelle && valeur.empty())
          Refuser(info.ToucheFinale, NomVide);
        else if (NumeroColonne == CM_Code ? Ecran->ModifierCode(valeur) : Ecran->ModifierNom(valeur))
          info.ToucheFinale = TypeToucheDeValidation::tvRetour;
        else
          Refuser(info.ToucheFinale);
        // This depends on how the entry ended, not on whether the value was accepted: a refusal
        // alone does not stop the walk.
        info.Continuer = EntreeContinue();
      } else if (creation) {
        while (texte.endsWith(' ')) texte.chop(1);
        if (texte.isEmpty()) {
          info.Continuer = false;
          return;
        }
        const bool cree = Ecran->Creer(texte.toStdString());
        if (cree) info.ToucheFinale = TypeToucheDeValidation::tvRetour;
        else Refuser(info.ToucheFinale);
        // For a module, a refused creation stops the walk. A cursus column leaves the flag as it
        // was received.
        if (CreationContinue()) info.Continuer = cree && EntreeContinue();
      }
      break;
    }
    case CM_Famille:
      // The chooser receives the record's flag by reference and may change the continuation
      // itself. It is not opened during a creation.
      if (!creation && Ecran->ChoisirFamille(info.Col, info.Row, info.Continuer))
        info.ToucheFinale = TypeToucheDeValidation::tvRetour;
      break;
    default: break;
  }
  const bool derniere = info.Row >= Liste->RowCount() - 1;
  // The refresh waits until the walk stops or reaches the last row (row 9 of 10), and is needed
  // only if the edited column decides the order. A completed entry counts even if its value was
  // refused; a creation does not set the flag.
  if (entreeFaite && (!info.Continuer || derniere) && info.ColonneDeTri) Ecran->Actualiser();
}

}  // namespace vt
