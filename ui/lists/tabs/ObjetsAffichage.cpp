/*
 * Holds the tree of a program's displays: work groups own tabs, tabs own displays, and each
 * collection marks one child as current. Activer moves those marks along a whole branch after
 * asking for consent, Actualiser runs the refresh callbacks down the tree and replaces a current
 * child that became unusable, and AutreAccessible finds the replacement. Parent links pass through
 * the collection an object was added to, so full names, accessibility and the colours of tabs
 * depend on that membership.
 */
#include "ui/lists/tabs/ObjetsAffichage.h"

#include <QPainter>
#include <algorithm>
#include <cctype>

#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinPack.h"

namespace vt {

namespace {

std::string Majuscules(std::string s) {
  // The unsigned char parameter keeps std::toupper defined for bytes above 127, which a plain char
  // may hold as negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

bool Utilisable(const TObjetAffichage& o) { return o.Visible && o.Actif; }

// The old current subtree is told from the top down.
void NotifierDesactivation(TCollectionAffichage& collection, int32_t parametre) {
  TObjetAffichage* ancien = collection.Courant();
  if (!ancien) return;
  if (ancien->SurDesactivation) ancien->SurDesactivation(*ancien, parametre);
  if (ancien->Enfants()) NotifierDesactivation(*ancien->Enfants(), parametre);
}

}  // namespace

// ---- TObjetAffichage ----------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(std::string nom) : nom_(std::move(nom)) {}
TObjetAffichage::~TObjetAffichage() = default;

void TObjetAffichage::DefinirEnfants(std::unique_ptr<TCollectionAffichage> enfants) { enfants_ = std::move(enfants); }

int32_t TObjetAffichage::Indice() const { return collection_ ? collection_->IndiceDe(this) : -1; }

// Counts the hidden siblings before this object and takes them off: at index 3 with one hidden
// before it, the answer is 2. The object's own Visible flag is not looked at, so a hidden one gets
// the place it would take.
int32_t TObjetAffichage::IndiceVisible() const {
  const int32_t i = Indice();
  if (i < 0) return -1;
  int32_t caches = 0;
  for (int32_t k = 0; k < i; ++k)
    if (!collection_->Element(k)->Visible) ++caches;
  return i - caches;
}

bool TObjetAffichage::EstCourant() const { return collection_ && collection_->Courant() == this; }

TObjetAffichage* TObjetAffichage::Parent() const { return collection_ ? collection_->Proprietaire() : nullptr; }

bool TObjetAffichage::EstAccessible() const {
  // The walk starts with the object itself, and one hidden or inactive ancestor is enough to
  // refuse.
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!Utilisable(*o)) return false;
  return true;
}

// Built from the root down by recursion: a display A in tab O of group G gives G.O.A.
std::string TObjetAffichage::GetNomComplet() const {
  if (TObjetAffichage* p = Parent()) return ComposerNomComplet(p->GetNomComplet(), nom_);
  return nom_;
}

bool TObjetAffichage::Activer(bool avecParents, int32_t parametre) {
  std::vector<TObjetAffichage*> chaine;
  std::vector<TObjetAffichage*> descendants;
  for (TCollectionAffichage* e = enfants_.get(); e && e->Courant(); e = e->Courant()->Enfants())
    descendants.push_back(e->Courant());
  // The chain runs from the deepest current descendant up to the root, and both loops below read
  // it backwards. Activating tab O, whose current display is A, with its parent G gives A, O, G,
  // so the handlers run for G, O, then A.
  chaine.assign(descendants.rbegin(), descendants.rend());
  chaine.push_back(this);
  if (avecParents)
    for (TObjetAffichage* p = Parent(); p; p = p->Parent()) chaine.push_back(p);

  // Consent is asked of the whole chain before any current mark moves here; the first refusal ends
  // the questions and the call returns false.
  bool accepter = true;
  for (auto it = chaine.rbegin(); it != chaine.rend() && accepter; ++it)
    if ((*it)->SurAvantActivation) (*it)->SurAvantActivation(**it, parametre, accepter);
  if (!accepter) return false;

  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* o = *it;
    // An object in no collection, such as a root, has no mark to move: it was asked for its
    // consent but gets no SurActivation.
    if (!o->collection_) continue;
    // This must precede SetCourant, which would hide the old current object. It also runs when o
    // is already current, so such an object hears its deactivation before its activation.
    NotifierDesactivation(*o->collection_, parametre);
    o->collection_->SetCourant(o);
    if (o->SurActivation) o->SurActivation(*o, parametre, o == this);
  }
  return true;
}

// Returns the first usable sibling in collection order, not the nearest. With memeNiveau the
// search ends there, with null when none fits. Otherwise it climbs when the parent is unusable or
// has no other usable child, and the answer may then be a sibling of an ancestor.
TObjetAffichage* TObjetAffichage::AutreAccessible(bool memeNiveau) const {
  auto premierAutre = [this]() -> TObjetAffichage* {
    if (!collection_) return nullptr;
    for (int32_t i = 0; i < collection_->Nombre(); ++i) {
      TObjetAffichage* e = collection_->Element(i);
      if (e != this && Utilisable(*e)) return e;
    }
    return nullptr;
  };
  TObjetAffichage* parent = Parent();
  if (memeNiveau || !parent) return premierAutre();
  if (Utilisable(*parent))
    if (TObjetAffichage* trouve = premierAutre()) return trouve;
  return parent->AutreAccessible(false);
}

TCouleur TObjetAffichage::CouleurFond() const { return clBtnFace; }
TCouleur TObjetAffichage::CouleurSelection() const { return clHighlight; }
TCouleur TObjetAffichage::CouleurTexte() const { return 0x00000000; }

// ---- TCollectionAffichage -----------------------------------------------------------------

// Elements go first to last, as they came.
TCollectionAffichage::~TCollectionAffichage() {
  // The explicit resets fix the order, which the standard does not promise for the vector's own
  // destructor.
  for (auto& e : elements_) e.reset();
}

// Taking the pointer by reference leaves the object with the caller when it is refused with -1,
// which happens for null or for a name already present, letter case aside.
int32_t TCollectionAffichage::Ajouter(std::unique_ptr<TObjetAffichage>& objet) {
  if (!objet || Rechercher(objet->Nom())) return -1;
  objet->collection_ = this;
  elements_.push_back(std::move(objet));
  return Nombre() - 1;
}

TObjetAffichage* TCollectionAffichage::Element(int32_t indice) const {
  return indice >= 0 && indice < Nombre() ? elements_[static_cast<size_t>(indice)].get() : nullptr;
}

TObjetAffichage* TCollectionAffichage::Rechercher(const std::string& nom) const {
  const std::string cle = Majuscules(nom);
  for (const auto& e : elements_)
    if (Majuscules(e->Nom()) == cle) return e.get();
  return nullptr;
}

int32_t TCollectionAffichage::IndiceDe(const TObjetAffichage* objet) const {
  for (size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i].get() == objet) return static_cast<int32_t>(i);
  return -1;
}

int32_t TCollectionAffichage::NombreVisibles() const {
  return static_cast<int32_t>(std::count_if(elements_.begin(), elements_.end(), [](const auto& e) { return e->Visible; }));
}

void TCollectionAffichage::Actualiser(int32_t parametre, bool& modifie) {
  modifie = false;
  for (auto& e : elements_) {
    if (e->SurActualiser) {
      // Each callback writes to its own flag, so one that answers false cannot wipe out a change
      // reported earlier.
      bool change = false;
      e->SurActualiser(parametre, *e, change);
      if (change) modifie = true;
    }
    // Tested after the element's own callback, which may just have shown or hidden it; the
    // children of an unusable element are not refreshed.
    if (Utilisable(*e) && e->Enfants()) {
      bool change = false;
      e->Enfants()->Actualiser(parametre, change);
      if (change) modifie = true;
    }
  }
  // Only a reported change leads to this check. The mark becomes null when no sibling is usable,
  // and it moves without the activation handlers that Activer would run.
  if (modifie && courant_ && !Utilisable(*courant_)) courant_ = courant_->AutreAccessible(true);
}

std::string ComposerNomComplet(const std::string& prefixe, const std::string& nom) { return prefixe + "." + nom; }

// Empty parts are kept: "a..b" gives three parts, the middle one empty, and a final point adds an
// empty last part. An empty path gives no part at all.
std::vector<std::string> DecouperNomComplet(const std::string& chemin) {
  std::vector<std::string> parties;
  if (chemin.empty()) return parties;
  size_t debut = 0;
  for (;;) {
    const size_t point = chemin.find('.', debut);
    parties.push_back(chemin.substr(debut, point == std::string::npos ? std::string::npos : point - debut));
    if (point == std::string::npos) break;
    debut = point + 1;
  }
  return parties;
}

// ---- Typed collections and levels ---------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(std::string nom) : TObjetAffichage(std::move(nom)) {
  DefinirEnfants(std::make_unique<TOnglets>(this));
}
TCouleur TGroupeDeTravail::CouleurActive() const { return GetJeuxCouleurs().Teinte(4); }
TCouleur TGroupeDeTravail::CouleurFond() const { return GetJeuxCouleurs().Teinte(4); }
TCouleur TGroupeDeTravail::CouleurSelection() const { return GetJeuxCouleurs().Teinte(6); }
TCouleur TGroupeDeTravail::CouleurTexte() const { return GetJeuxCouleurs().Teinte(1); }

TOnglet::TOnglet(std::string nom) : TObjetAffichage(std::move(nom)) {
  DefinirEnfants(std::make_unique<TAffichages>(this));
}
// Null when the tab is in no collection or its owner is not a work group; the colours below test
// for it and fall back to 0 or to the base class colour.
TGroupeDeTravail* TOnglet::GroupeDeTravail() const { return dynamic_cast<TGroupeDeTravail*>(Parent()); }
TCouleur TOnglet::CouleurActive() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuxCouleurs().Teinte(6) : 0;
}
TCouleur TOnglet::CouleurFond() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuxCouleurs().Teinte(4) : TObjetAffichage::CouleurFond();
}
TCouleur TOnglet::CouleurSelection() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuxCouleurs().Teinte(6) : TObjetAffichage::CouleurSelection();
}
TCouleur TOnglet::CouleurTexte() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuxCouleurs().Teinte(1) : TObjetAffichage::CouleurTexte();
}

TAffichage::TAffichage(std::string nom) : TObjetAffichage(std::move(nom)) {}
TAffichage::~TAffichage() = default;

const TBitmap* TAffichage::Image() const {
  // The icon is cut out at the first request and kept, so later calls return the same bitmap while
  // icone_ holds it.
  if (icone_) return icone_.get();
  if (!image_ || image_->Vide()) return nullptr;
  // Frames are squares as high as the strip: at a height of 16, the fifth one starts at x = 64.
  const int32_t h = image_->Hauteur();
  QImage fond(image_->Largeur(), h, QImage::Format_RGB32);
  // RGB32 carries no alpha, so the clear parts of the strip must show the colour that the icon
  // then declares transparent.
  fond.fill(VersQColor(TransparentColor));
  {
    // The inner block ends the painter before the image is copied.
    QPainter p(&fond);
    image_->Dessiner(p, 0, 0);
  }
  icone_ = std::make_unique<TBitmap>();
  // A strip narrower than five frames gives what lies in the fifth place.
  icone_->SetImage(fond.copy(4 * h, 0, h, h));
  icone_->transparent = Transparent;
  icone_->couleurTransparente = TransparentColor;
  return icone_.get();
}
TOnglet* TAffichage::Onglet() const { return dynamic_cast<TOnglet*>(Parent()); }
TGroupeDeTravail* TAffichage::GroupeDeTravail() const {
  const TOnglet* o = Onglet();
  return o ? o->GroupeDeTravail() : nullptr;
}
std::string TAffichage::GetLibelleOnglet() const {
  const TOnglet* o = Onglet();
  // This is the tab's Nom, not its Libelle.
  return o ? o->Nom() : std::string();
}
TCouleur TAffichage::CouleurActive() const {
  const TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->CouleurActive() : 0;
}

}  // namespace vt
