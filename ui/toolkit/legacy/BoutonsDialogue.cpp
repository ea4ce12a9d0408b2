/*
 * Works out, without drawing, what a message window shows. A button set goes through JeuDeBoutons,
 * whose result PlacerBoutons turns into horizontal positions; ResultatBouton, LegendeBouton and
 * LargeurBouton complete each button. ApparenceGenre and DisposerMessage settle the look and the
 * heights, the latter through a measuring function given by the caller, so no font is needed here.
 * The two text helpers prepare strings. No function keeps state between calls.
 */
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

// The whole value must match a case: a subset or an extra bit gives nullopt. That is why
// MDB_DefautRefus has to be removed before the call.
std::optional<TJeuBoutons> JeuConnu(uint8_t boutons) {
  using B = TBoutonMessage;
  switch (boutons) {
    case MDB_Oui | MDB_Non: return TJeuBoutons{{B::Oui, B::Non}, B::Oui, B::Non};
    case MDB_Oui | MDB_Annuler: return TJeuBoutons{{B::Oui, B::Annuler}, B::Oui, B::Annuler};
    case MDB_Oui | MDB_Non | MDB_Annuler: return TJeuBoutons{{B::Oui, B::Non, B::Annuler}, B::Oui, B::Annuler};
    // With a single button, Enter and Escape both answer Ok.
    case MDB_Ok: return TJeuBoutons{{B::Ok}, B::Ok, B::Ok};
    case MDB_Ok | MDB_Annuler: return TJeuBoutons{{B::Annuler, B::Ok}, B::Ok, B::Annuler};
    case MDB_Oui | MDB_Non | MDB_OuiPourTous | MDB_NonPourTous:
      return TJeuBoutons{{B::Oui, B::OuiPourTous, B::Non, B::NonPourTous}, B::Oui, B::Non};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<TJeuBoutons> JeuDeBoutons(uint8_t boutons) {
  std::optional<TJeuBoutons> jeu = JeuConnu(uint8_t(boutons & ~MDB_DefautRefus));
  // For Oui and Non the default moves from Oui to Non; for Ok alone nothing changes, since both
  // roles already belong to Ok.
  if (jeu && (boutons & MDB_DefautRefus)) jeu->defaut = jeu->echappe;
  return jeu;
}

int32_t ResultatBouton(TBoutonMessage bouton) noexcept {
  switch (bouton) {
    case TBoutonMessage::Oui: return MR_Oui;
    case TBoutonMessage::Non: return MR_Non;
    case TBoutonMessage::Annuler: return MR_Annuler;
    case TBoutonMessage::Ok: return MR_Ok;
    case TBoutonMessage::OuiPourTous: return MR_OuiPourTous;
    case TBoutonMessage::NonPourTous: return MR_NonPourTous;
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return MR_Aucun;
}

std::string LegendeBouton(TBoutonMessage bouton, uint8_t boutons) {
  std::string texte;
  switch (bouton) {
    case TBoutonMessage::Oui: texte = VCLDialogue_RS_MsgDlgYes.Texte(); break;
    case TBoutonMessage::Non: texte = VCLDialogue_RS_MsgDlgNo.Texte(); break;
    case TBoutonMessage::Annuler: texte = VCLDialogue_RS_MsgDlgCancel.Texte(); break;
    case TBoutonMessage::OuiPourTous: texte = VCLDialogue_RS_MsgDlgYesToAll.Texte(); break;
    case TBoutonMessage::NonPourTous: texte = VCLDialogue_RS_MsgDlgNoToAll.Texte(); break;
    case TBoutonMessage::Ok:
      texte = boutons == (MDB_Ok | MDB_Annuler) ? VCLDialogue_RS_MsgDlgValidate.Texte() : VCLDialogue_RS_MsgDlgOK.Texte();
      break;
  }
  return " " + texte + " ";
}

int32_t LargeurBouton(TBoutonMessage bouton) noexcept {
  return bouton == TBoutonMessage::OuiPourTous || bouton == TBoutonMessage::NonPourTous ? 97 : 75;
}

std::vector<TPositionBouton> PlacerBoutons(const TJeuBoutons& jeu, int32_t largeurPanneau) {
  std::vector<TPositionBouton> positions(jeu.gaucheADroite.size());
  int32_t largeurPlacee = 0;
  // Counts down so that the last button takes the right edge, while each result keeps its
  // left-to-right index. Oui and Non in a width of 500: Non gets 500 - 0 - 75 - 4 = 421, then Oui
  // gets 500 - 79 - 75 - 4 = 342. An empty set makes no pass.
  for (size_t i = jeu.gaucheADroite.size(); i-- > 0;) {
    TBoutonMessage b = jeu.gaucheADroite[i];
    int32_t largeur = LargeurBouton(b);
    positions[i] = {b, largeurPanneau - largeurPlacee - largeur - 4};
    largeurPlacee += largeur + 4;
  }
  return positions;
}

TApparenceGenre ApparenceGenre(uint8_t genre, uint8_t boutons) {
  constexpr uint32_t vert = 0x99CC99, rose = 0x9999CC, bleu = 0xCCCC99, rouge = 0x0000FF;
  switch (genre) {
    case 1: return {VCLDialogue_RS_MsgDlgConfirmation.Texte(), rose, TImageMessage::Confirmation};
    case 2: return {VCLDialogue_RS_MsgDlgConseil.Texte(), vert, TImageMessage::Information};
    case 3: return {VCLDialogue_RS_MsgDlgInformation.Texte(), vert, TImageMessage::Information};
    case 4: return {VCLDialogue_RS_MsgDlgAideFenetre.Texte(), bleu, TImageMessage::Aide};
    case 5: return {VCLDialogue_RS_MsgDlgAlerte.Texte(), rouge, TImageMessage::Aucune};
    default:
      return {boutons == MDB_Ok ? VCLDialogue_RS_MsgDlgInformation.Texte() : VCLDialogue_RS_MsgDlgConfirmation.Texte(),
              vert, TImageMessage::Information};
  }
}

TDispositionMessage DisposerMessage(const std::function<int32_t(int32_t largeur)>& mesurer, int32_t largeurBarre) {
  constexpr int32_t largeurNormale = 408, hauteurMax = 418, hauteurMin = 118;
  TDispositionMessage d;
  d.largeurLibelles = largeurNormale;
  // The 23 covers what surrounds the labels in the window: 4 above the title, 15 between title and
  // text, 4 below.
  d.hauteurContenu = mesurer(d.largeurLibelles) + 23;
  if (d.hauteurContenu > hauteurMax) {
    d.barreDefilement = true;
    d.largeurLibelles = largeurNormale - largeurBarre;
    // The bar narrows the labels, which can wrap onto more lines, so the height must be measured
    // again at the new width.
    d.hauteurContenu = mesurer(d.largeurLibelles) + 23;
  }
  // The client height is the panel's plus 37 in each branch. A measure of 40 gives content 63,
  // panel 118, client 155; 200 gives 223, 223 and 260; at 418 or more the panel stops at 418 and
  // the client at 455.
  if (d.hauteurContenu < hauteurMin) {
    d.hauteurClient = 155;
    d.hauteurPanneau = hauteurMin;
  } else if (d.hauteurContenu < hauteurMax) {
    d.hauteurClient = d.hauteurContenu + 37;
    d.hauteurPanneau = d.hauteurContenu;
  } else {
    d.hauteurClient = 455;
    d.hauteurPanneau = hauteurMax;
  }
  return d;
}

std::string RemplacerSautsDeLigne(std::string texte) {
  static const std::string_view marque = "\\crlf\\";
  std::string resultat;
  size_t debut = 0;
  // The search resumes after the marker just replaced, so its closing backslash cannot also open
  // the next one.
  for (size_t p = texte.find(marque); p != std::string::npos; p = texte.find(marque, debut)) {
    resultat.append(texte, debut, p - debut).push_back('\n');
    debut = p + marque.size();
  }
  return resultat.append(texte, debut, std::string::npos);
}

// Cuts before the first byte of the 256th character, so a multi-byte character is never split: 300
// two-byte letters keep 510 bytes. A shorter title comes back whole.
std::string TitreCoupe(const std::string& titre) {
  size_t caracteres = 0;
  for (size_t i = 0; i < titre.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((uint8_t(titre[i]) & 0xC0) != 0x80 && ++caracteres > 255) return titre.substr(0, i);
  }
  return titre;
}

}  // namespace vt
