#pragma once
// The model behind every tabbed screen: work groups hold tabs, tabs hold
// displays. Each level knows its current element, asks before changing it and
// tells afterwards; the tab controls draw it and drive it. No screen lives
// here: which frames a display shows is for the product's display classes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

class TCollectionAffichage;
class TQLPngObject;
class TBitmap;

class TObjetAffichage {
 public:
  using TSurActualiser = std::function<void(int32_t parametre, TObjetAffichage& objet, bool& modifie)>;
  using TSurActivation = std::function<void(TObjetAffichage& objet, int32_t parametre, bool estCible)>;
  using TSurAvantActivation = std::function<void(TObjetAffichage& objet, int32_t parametre, bool& accepter)>;
  using TSurDesactivation = std::function<void(TObjetAffichage& objet, int32_t parametre)>;

  explicit TObjetAffichage(std::string nom);
  virtual ~TObjetAffichage();
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  TCollectionAffichage* Collection() const noexcept { return collection_; }
  const std::string& Nom() const noexcept { return nom_; }
  TCollectionAffichage* Enfants() const noexcept { return enfants_.get(); }

  std::string Libelle;
  std::string LibelleCourt;
  std::string Description;
  bool Visible = true;
  bool Actif = true;
  TSurActualiser SurActualiser;
  TSurActivation SurActivation;
  TSurAvantActivation SurAvantActivation;
  TSurDesactivation SurDesactivation;

  int32_t Indice() const;
  // The index among the visible elements before it: what a strip shows.
  int32_t IndiceVisible() const;
  bool EstCourant() const;
  TObjetAffichage* Parent() const;
  bool EstAccessible() const;
  std::string GetNomComplet() const;
  // Makes the object (and its current descendants, and with avecParents its
  // ancestors) current. Every SurAvantActivation on the chain is asked first,
  // topmost first; one refusal changes nothing and fires nothing.
  bool Activer(bool avecParents, int32_t parametre);
  TObjetAffichage* AutreAccessible(bool memeNiveau) const;

  virtual TCouleur CouleurActive() const = 0;
  virtual TCouleur CouleurFond() const;
  virtual TCouleur CouleurSelection() const;
  virtual TCouleur CouleurTexte() const;
  // The object's icon; none at this level.
  virtual const TBitmap* Image() const { return nullptr; }

 protected:
  void DefinirEnfants(std::unique_ptr<TCollectionAffichage> enfants);

 private:
  friend class TCollectionAffichage;
  TCollectionAffichage* collection_ = nullptr;
  std::string nom_;
  std::unique_ptr<TCollectionAffichage> enfants_;
};

class TCollectionAffichage {
 public:
  explicit TCollectionAffichage(TObjetAffichage* proprietaire = nullptr) : proprietaire_(proprietaire) {}
  virtual ~TCollectionAffichage();
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  // Takes the object and answers its index; a name already present (case
  // ignored) is refused: the object is handed back in `objet` untouched and
  // the answer is -1.
  int32_t Ajouter(std::unique_ptr<TObjetAffichage>& objet);
  TObjetAffichage* Element(int32_t indice) const;
  TObjetAffichage* Rechercher(const std::string& nom) const;
  TObjetAffichage* Courant() const noexcept { return courant_; }
  // No event, no membership check.
  void SetCourant(TObjetAffichage* objet) noexcept { courant_ = objet; }
  int32_t IndiceDe(const TObjetAffichage* objet) const;
  int32_t Nombre() const noexcept { return static_cast<int32_t>(elements_.size()); }
  int32_t NombreVisibles() const;
  TObjetAffichage* Proprietaire() const noexcept { return proprietaire_; }
  // Asks every update handler, then the children of the usable elements; an
  // unusable current element gives way to another usable sibling (or none).
  void Actualiser(int32_t parametre, bool& modifie);

 private:
  TObjetAffichage* courant_ = nullptr;
  std::vector<std::unique_ptr<TObjetAffichage>> elements_;
  TObjetAffichage* proprietaire_;
};

std::string ComposerNomComplet(const std::string& prefixe, const std::string& nom);
// The parts of a dotted path; empty for an empty path.
std::vector<std::string> DecouperNomComplet(const std::string& chemin);

// Builds an object into a collection. The answer is null when the name was
// taken (the refused object is then destroyed here, owned by nobody else).
template <class T, class... A>
T* CreerDans(TCollectionAffichage& collection, A&&... args) {
  std::unique_ptr<TObjetAffichage> objet = std::make_unique<T>(std::forward<A>(args)...);
  T* brut = static_cast<T*>(objet.get());
  return collection.Ajouter(objet) < 0 ? nullptr : brut;
}

class TGroupeDeTravail;
class TOnglet;
class TAffichage;

// A collection whose elements are all of class T: its lookups answer T.
//   class TOnglets : public TCollectionDe<TOnglet> { ... };
template <class T>
class TCollectionDe : public TCollectionAffichage {
 public:
  using TCollectionAffichage::TCollectionAffichage;
  T* Element(int32_t i) const { return static_cast<T*>(TCollectionAffichage::Element(i)); }
  T* Rechercher(const std::string& nom) const { return static_cast<T*>(TCollectionAffichage::Rechercher(nom)); }
  T* Courant() const { return static_cast<T*>(TCollectionAffichage::Courant()); }
};

class TOnglets : public TCollectionDe<TOnglet> {
 public:
  using TCollectionDe::TCollectionDe;
};

class TAffichages : public TCollectionDe<TAffichage> {
 public:
  using TCollectionDe::TCollectionDe;
};

class TGroupeDeTravail : public TObjetAffichage {
 public:
  explicit TGroupeDeTravail(std::string nom);
  TOnglets& Onglets() const { return static_cast<TOnglets&>(*Enfants()); }
  virtual TJeuxCouleurs GetJeuxCouleurs() const { return jeux_; }
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu) { jeux_ = jeu; }
  TCouleur CouleurActive() const override;
  TCouleur CouleurFond() const override;
  TCouleur CouleurSelection() const override;
  TCouleur CouleurTexte() const override;

 private:
  TJeuxCouleurs jeux_{};
};

class TOnglet : public TObjetAffichage {
 public:
  explicit TOnglet(std::string nom);
  TAffichages& Affichages() const { return static_cast<TAffichages&>(*Enfants()); }
  TGroupeDeTravail* GroupeDeTravail() const;
  // Outside a work group a tab answers the model's defaults (text black).
  TCouleur CouleurActive() const override;
  TCouleur CouleurFond() const override;
  TCouleur CouleurSelection() const override;
  TCouleur CouleurTexte() const override;
};

class TAffichage : public TObjetAffichage {
 public:
  explicit TAffichage(std::string nom);
  ~TAffichage() override;
  TOnglet* Onglet() const;
  TGroupeDeTravail* GroupeDeTravail() const;
  std::string GetLibelleOnglet() const;
  TCouleur CouleurActive() const override;

  // The five-frame picture strip, shared with the work group's cache: the
  // last holder frees it, so a cached strip is freed once.
  const std::shared_ptr<const TQLPngObject>& ImagePNG() const noexcept { return image_; }
  // Neither resets the icon already cut.
  void SetImage(std::shared_ptr<const TQLPngObject> image) { image_ = std::move(image); }
  void RemplacerImage(std::shared_ptr<const TQLPngObject> image) { image_ = std::move(image); }
  // The strip's fifth square frame, cut on the first request over the
  // transparent colour and kept; none without a strip.
  const TBitmap* Image() const override;
  bool Transparent = true;
  TCouleur TransparentColor = 0x00FF00FF;
  int32_t LargeurListe = 0;

 private:
  std::shared_ptr<const TQLPngObject> image_;
  mutable std::unique_ptr<TBitmap> icone_;
};

}  // namespace vt
