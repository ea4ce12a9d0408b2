/*
 * Builds lists of article references and walks them with functions or visitors. Both public walks
 * go through Marcher, which drops references to rows no longer in use, before and after the
 * action. Parcourir sets the position and reference on the visitor before calling Traiter, so a
 * visitor can work on the reference alone or ask for a transient copy. The answer of Traiter
 * decides whether the walk goes on; results gather in the visitor's own fields.
 */
#include "database/model/ListeArticles.h"

#include "database/model/Article.h"
#include "database/model/SuppressionEnCascade.h"
#include "database/model/Table.h"
#include "foundation/services/ChainageErreurs.h"

namespace vt {

VT_TEXTE(ListeArticles_RS_ErreurVerification, "Erreur Verification Articles")

// ---- TListeArticles ---------------------------------------------------------------------

TListeArticles* TListeArticles::Create(bool collecte, bool doublonsAutorises) {
  auto* liste = Nouveau<TListeArticles>(collecte, false, nullptr);
  liste->InitialiserAvecTaille(0, 100);
  liste->SetDoublonsAutorises(doublonsAutorises);
  return liste;
}

TListeArticles* TListeArticles::CreateCopie(TListeArticles* source, bool collecte) {
  TListeArticles* liste = Create(collecte);
  liste->Copier(source, 0);
  return liste;
}

void TListeArticles::AvantDestruction() {
  etat_ = EI_Detruite;
  TArrayOfReferenceArticle::AvantDestruction();
}

// Positions are the same on both sides, and a null source counts as empty. With five elements
// here, a source of three and debut 1, positions 1 and 2 are overwritten while 0, 3 and 4 stay.
void TListeArticles::Copier(TListeArticles* source, int32_t debut) {
  int32_t nombre = source ? source->GetNombreElements() : 0;
  if (debut < 0) debut = 0;
  if (debut >= nombre) {
    Vider();
    return;
  }
  for (int32_t i = debut; i < nombre; ++i) {
    if (i < GetNombreElements()) SetElement(i, source->Element(i));
    else Ajouter(source->Element(i));
  }
}

bool TListeArticles::AjouterArticle(TArticle* article) {
  if (!article || !article->EstValide()) return false;
  Ajouter(article->Reference());
  return true;
}

TArticle* TListeArticles::Article(int32_t position) {
  if (position < 0 || position >= GetNombreElements()) return nullptr;
  TypeReferenceArticle reference = Element(position);
  if (!reference.Table || reference.Table->EstTableDeTransitoires() || !reference.Table->LigneExiste(reference.Ligne))
    return nullptr;
  // References count rows from 0, article numbers from 1: row 4 is opened as number 5.
  return TArticle::CreerTransitoire(reference.Table->ClasseArticle(), reference.Table, reference.Ligne + 1);
}

template <class Action>
bool TListeArticles::Marcher(Action&& action, int32_t debut) {
  int32_t position = debut < 0 ? 0 : debut;
  while (position < GetNombreElements()) {
    // Taken by value, since the reference is still needed after an action that may change the
    // list.
    TypeReferenceArticle reference = Element(position);
    TCustomTable* table = reference.Table;
    if (!table || table->EstTableDeTransitoires() || !table->LigneExiste(reference.Ligne)) {
      // The position does not advance, because the following element moves down into it.
      SupprimerIndex(position);
      continue;
    }
    bool arret = action(position, reference);
    // The action may have deleted the row, so it is checked again, and before the stop, so that
    // the last element walked is dropped too.
    if (table->LigneExiste(reference.Ligne)) ++position;
    else SupprimerIndex(position);
    if (arret) return true;
  }
  return false;
}

bool TListeArticles::ParcourirLignes(const std::function<bool(TCustomTable*, int32_t)>& action, int32_t debut) {
  return Marcher([&](int32_t, const TypeReferenceArticle& reference) { return action(reference.Table, reference.Ligne); },
                 debut);
}

bool TListeArticles::Parcourir(TCustomTraiterArticle* visiteur, int32_t debut) {
  if (!visiteur) return false;
  return Marcher(
      [&](int32_t position, const TypeReferenceArticle& reference) {
        visiteur->Position = position;
        visiteur->DefinirReference(reference);
        return visiteur->Traiter(this);
      },
      debut);
}

// ---- Article visitors ------------------------------------------------------------------------

TListerArticleSupprimable::TListerArticleSupprimable(bool collecte)
    : TCustomTraiterArticle(collecte), supprimables_(TListeArticles::Create(true)) {}

// A null test result counts as no objection. The reference is kept, not the transient copy.
bool TListerArticleSupprimable::Traiter(TListeArticles*) {
  TArticle* article = Article();
  TResultat* test = article ? article->TesterSuppression() : nullptr;
  if (article && !(test && test->EstErreur())) supprimables_->Ajouter(Reference());
  return false;
}

bool TSupprimerArticle::Traiter(TListeArticles*) {
  if (TArticle* article = Article()) article->Supprimer();
  return false;
}

bool TTesterSuppressionImpossible::Traiter(TListeArticles*) {
  if (TSuppressionEnCascade::EstMarquee(Reference())) return false;
  TArticle* article = Article();
  TResultat* test = article ? article->TesterSuppression() : nullptr;
  // Erreur is set only together with the answer true, so a walk that ends without a stop leaves it
  // as it was.
  if (!test || !test->EstErreur()) return false;
  Erreur = test;
  return true;
}

bool TVerifierArticle::Traiter(TListeArticles*) {
  const TypeReferenceArticle& reference = Reference();
  // The row check needs no copy, so it runs even when no article can be made. Errors gather in
  // Resultat over the whole walk.
  ChainerErreur(reference.Table->VerifierIntegrite(reference.Ligne), Resultat,
                ListeArticles_RS_ErreurVerification.Texte());
  if (TArticle* article = Article())
    ChainerErreur(article->Verifier(Options), Resultat, ListeArticles_RS_ErreurVerification.Texte());
  return false;
}

bool TTracerArticle::Traiter(TListeArticles*) {
  TArticle* article = Article();
  if (!article) return false;
  if (Court) {
    // The break goes before a text, not after it: two articles have one break between them and
    // none at the end.
    if (!Texte.empty()) Texte += "\r\n";
    Texte += article->EnTexte();
  } else {
    Texte += article->Tracer(Niveau, Traceur);
  }
  return false;
}

bool TTraiterDestruction::Traiter(TListeArticles*) {
  const TypeReferenceArticle& reference = Reference();
  if (TSuppressionEnCascade::EstMarquee(reference)) return false;
  // Success is inverted because true stops the walk.
  return !reference.Table->SupprimerParNumero(reference.Ligne + 1);
}

}  // namespace vt
