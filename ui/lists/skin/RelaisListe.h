#pragma once
// The events of a list that wraps a list with declared columns (the skinned
// list, the sorted list): the same events as the inner list, raised with the
// wrapper as sender, so that a screen never deals with the inner list. Each
// inner event is tied to its relay once; a relay with no handler answers what
// the inner list would have taken without one.
//
// The holder S says, through AvantRelais and ApresRelais, what it does around
// the events that change its own layout, and gives the ghost colours of a
// screen that has none.

#include <QMouseEvent>
#include <functional>

#include "ui/lists/skin/ListeColonnes.h"

namespace vt {

// The inner events around which a holder has work of its own.
enum class TRelais : uint8_t {
  SourisDeplacee,
  // Handed to ApresRelais, once the screen's handler has run; the other values go to AvantRelais,
  // before it.
  SourisEntree,
  HautGauche,
  ColonneDeplacee,
  LargeursColonnes,
  NombreLignes,
  HauteursLignes,
  AfficherInfos,
};

// S derives from this template over itself. The aliases need no more than S*, so S may still be
// incomplete here; Relayer's body is compiled when S calls it, and by then S must offer
// AvantRelais, ApresRelais and CouleursFantome.
template <class S>
class TEvenementsListe {
 public:
  using TSelectEvent = std::function<void(S*)>;
  using TRequeteEvent = std::function<bool(S*, TListCoord)>;
  using TDrawCellEvent = std::function<void(S*, int32_t, int32_t, QRect&, TListKvdDrawState)>;
  using TSelectCellEvent = std::function<void(S*, int32_t, int32_t, bool&)>;
  using TMovedEvent = std::function<void(S*, int32_t, int32_t)>;
  using TTopLeftEvent = std::function<void(S*, TListCoord, TListCoord)>;
  using TSourisEvent = std::function<void(S*, QMouseEvent*)>;
  using TSizeEvent = std::function<void(S*, int32_t)>;
  using TDeplacementEvent = std::function<void(S*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t)>;
  using TChaineEvent = std::function<QString(S*, int32_t, int32_t)>;
  using TColorEvent = std::function<void(S*, TCouleur&, TCouleur&)>;
  using TParseurEvent = std::function<int32_t(S*, const QString&)>;
  using TCreationEvent = std::function<bool(S*)>;

  // Empty until a screen sets them; the relays test for that at each event.
  TSelectEvent OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnRowCountChanged, OnRowHeightsChanged,
      OnColWidthsChanged, OnTopLeftChanged;
  TSourisEvent OnMouseDown, OnMouseMove, OnMouseUp;
  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TTopLeftEvent OnPreTopLeftChanged;
  TSizeEvent SurTailleColonneChangee;
  TChaineEvent OnKvdHint, SurAccederInfoFantome;
  TRequeteEvent SurAccederAuPremier, SurAvancer, SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement,
      SurRequeteModification, SurRequeteCreation;
  TSelectEvent SurSauverPointeurs, SurRestaurerPointeurs, SurSelection, SurSuppression, SurModification,
      SurAfficherInfos;
  TDeplacementEvent SurDeplacement;
  TColorEvent SurAccederCouleursFantome;
  TCreationEvent SurCreation;
  TParseurEvent SurParseur;
  // These three keep the inner list as sender: they speak of its cells.
  TKvdCustomAbstractList::TContinuerEditionProc SurContinuerEdition;
  TKvdCustomAbstractList::TTerminerEditionProc SurTerminerEdition;
  TKvdCustomAbstractList::TTerminerCreationProc SurTerminerCreation;

 protected:
  // Naming &S::OnClick and the like relies on S deriving from this class: the pointer to the
  // base's member converts to a pointer to a member of S.
  void Relayer(TKvdStringList* l, S* s) {
    using L = TKvdCustomAbstractList;
    using D = TKvdDrawAbstractList;
    // The optional step runs first and even when the screen has set no handler, so the wrapper's
    // layout is up to date before the screen hears of the change. The auto* parameter takes
    // whichever list class the inner event declares as its sender.
    const auto simple = [s](TSelectEvent S::*e, std::function<void()> avant = {}) {
      return [s, e, avant](auto*) {
        if (avant) avant();
        if (s->*e) (s->*e)(s);
      };
    };
    // The default is the answer when no handler is set: false for SurAccederAuPremier and
    // SurAvancer, true for the five SurRequete events, which a screen thus has to refuse
    // explicitly.
    const auto requete = [s](TRequeteEvent S::*e, bool defaut) {
      return [s, e, defaut](L*, TListCoord c) { return s->*e ? (s->*e)(s, c) : defaut; };
    };
    const auto souris = [s](TSourisEvent S::*e, std::function<void()> avant) {
      return [s, e, avant](D*, QMouseEvent* m) {
        if (avant) avant();
        if (s->*e) (s->*e)(s, m);
      };
    };
    const auto deplace = [s](TMovedEvent S::*e, std::function<void()> avant) {
      return [s, e, avant](D*, int32_t de, int32_t vers) {
        if (avant) avant();
        if (s->*e) (s->*e)(s, de, vers);
      };
    };
    // Binds one TRelais value to a call of AvantRelais, in the form the helpers above take as
    // their first step.
    const auto avant = [s](TRelais r) { return [s, r] { s->AvantRelais(r); }; };

    l->OnClick = simple(&S::OnClick);
    l->OnDblClick = simple(&S::OnDblClick);
    l->OnMouseLeave = simple(&S::OnMouseLeave);
    // Written out because its order is the reverse: the screen's handler first, then the holder's
    // own work.
    l->OnMouseEnter = [s](L*) {
      if (s->OnMouseEnter) s->OnMouseEnter(s);
      s->ApresRelais(TRelais::SourisEntree);
    };
    l->OnMouseDown = souris(&S::OnMouseDown, {});
    l->OnMouseUp = souris(&S::OnMouseUp, {});
    l->OnMouseMove = souris(&S::OnMouseMove, avant(TRelais::SourisDeplacee));
    l->OnDrawCell = [s](D*, int32_t c, int32_t r, QRect& rect, TListKvdDrawState e) {
      if (s->OnDrawCell) s->OnDrawCell(s, c, r, rect, e);
    };
    // The flag is passed by reference: with no handler it keeps the value the inner list gave it.
    l->OnSelectCell = [s](D*, int32_t c, int32_t r, bool& peut) {
      if (s->OnSelectCell) s->OnSelectCell(s, c, r, peut);
    };
    l->OnPreTopLeftChanged = [s](D*, TListCoord a, TListCoord n) {
      if (s->OnPreTopLeftChanged) s->OnPreTopLeftChanged(s, a, n);
    };
    l->OnRowMoved = deplace(&S::OnRowMoved, {});
    l->OnColumnMoved = deplace(&S::OnColumnMoved, avant(TRelais::ColonneDeplacee));
    l->OnTopLeftChanged = simple(&S::OnTopLeftChanged, avant(TRelais::HautGauche));
    l->OnColWidthsChanged = simple(&S::OnColWidthsChanged, avant(TRelais::LargeursColonnes));
    // Reports the same TRelais value as OnColWidthsChanged below, so the holder's work for column
    // widths must bear being run for either event.
    l->SurTailleColonneChangee = [s](L*, int32_t n) {
      s->AvantRelais(TRelais::LargeursColonnes);
      if (s->SurTailleColonneChangee) s->SurTailleColonneChangee(s, n);
    };
    l->OnRowCountChanged = simple(&S::OnRowCountChanged, avant(TRelais::NombreLignes));
    l->OnRowHeightsChanged = simple(&S::OnRowHeightsChanged, avant(TRelais::HauteursLignes));
    l->SurAfficherInfos = simple(&S::SurAfficherInfos, avant(TRelais::AfficherInfos));
    l->OnKvdHint = [s](L*, int32_t c, int32_t r) { return s->OnKvdHint ? s->OnKvdHint(s, c, r) : QString(); };
    l->SurAccederAuPremier = requete(&S::SurAccederAuPremier, false);
    l->SurAvancer = requete(&S::SurAvancer, false);
    l->SurRequeteSelection = requete(&S::SurRequeteSelection, true);
    l->SurRequeteSuppression = requete(&S::SurRequeteSuppression, true);
    l->SurRequeteDeplacement = requete(&S::SurRequeteDeplacement, true);
    l->SurRequeteModification = requete(&S::SurRequeteModification, true);
    l->SurRequeteCreation = requete(&S::SurRequeteCreation, true);
    l->SurSauverPointeurs = simple(&S::SurSauverPointeurs);
    l->SurRestaurerPointeurs = simple(&S::SurRestaurerPointeurs);
    l->SurSelection = simple(&S::SurSelection);
    l->SurSuppression = simple(&S::SurSuppression);
    l->SurModification = simple(&S::SurModification);
    l->SurDeplacement = [s](L*, Qt::MouseButton b, Qt::KeyboardModifiers m, int32_t x, int32_t y) {
      if (s->SurDeplacement) s->SurDeplacement(s, b, m, x, y);
    };
    l->SurAccederInfoFantome = [s](L*, int32_t c, int32_t r) {
      return s->SurAccederInfoFantome ? s->SurAccederInfoFantome(s, c, r) : QString();
    };
    // The screen's handler replaces the holder's colours altogether; CouleursFantome is not called
    // first to fill in defaults.
    l->SurAccederCouleursFantome = [s](L*, TCouleur& fond, TCouleur& texte) {
      if (s->SurAccederCouleursFantome) s->SurAccederCouleursFantome(s, fond, texte);
      else s->CouleursFantome(fond, texte);
    };
    l->SurCreation = [s](L*) { return s->SurCreation ? s->SurCreation(s) : false; };
    // With no handler the answer is -1, whatever the text.
    l->SurParseur = [s](L*, const QString& t) { return s->SurParseur ? s->SurParseur(s, t) : -1; };
    // Since this closure occupies the event, the inner list's default step has to be called by
    // hand when the screen has none; otherwise offset would be left as it came in.
    l->SurContinuerEdition = [s](L* liste, TListCoord c, TypeToucheDeValidation t, TListCoord& offset) {
      if (s->SurContinuerEdition) s->SurContinuerEdition(liste, c, t, offset);
      else liste->ContinuerEditionParDefaut(c, t, offset);
    };
    l->SurTerminerEdition = [s](L* liste) {
      if (s->SurTerminerEdition) s->SurTerminerEdition(liste);
    };
    l->SurTerminerCreation = [s](L* liste) { return s->SurTerminerCreation ? s->SurTerminerCreation(liste) : true; };
  }
};

}  // namespace vt
