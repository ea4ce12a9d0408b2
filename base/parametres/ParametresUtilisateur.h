#pragma once
// The preferences of the user who works on the open base: display, list,
// placement and processing options of every screen (TParametresUtilisateur),
// and the weeks that an operation on courses is to process
// (TParametresTraitement). One current instance of each for the program;
// reading or defaulting a per-user stream replaces both, so a screen fetches
// the current instance each time and never keeps it.
//
// One flag tracks changes: a writer raises it when the value differs (or
// when it was already up); only MarquerModifie(false) lowers it. Week sets
// keep weeks 1 to 52 only; weekdays are numbered 1 (Monday) to 7.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/temps/Jours.h"
#include "database/model/Possede.h"
#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Proprietes.h"

namespace vt {

struct TypePeriode {
  TDateTime debut = 0;
  TDateTime fin = 0;
  friend bool operator==(const TypePeriode&, const TypePeriode&) = default;
};
struct TypeTriArchiveUtilisateur {
  std::string premiere;
  std::string seconde;
  friend bool operator==(const TypeTriArchiveUtilisateur&, const TypeTriArchiveUtilisateur&) = default;
};

inline constexpr int NombreCategoriesRessource = CR_Modules + 1;
inline constexpr int NombreGenresAffichage = 3;

// The list states: a change byte, then per category and display kind the set
// of display parameters shown (bit n for TypeParametreAffichage n).
struct TypeEtatListes {
  uint8_t change = 0;
  std::array<std::array<uint32_t, NombreGenresAffichage>, NombreCategoriesRessource> affiches{};
};

// What these preferences ask of the upper layers: whether the base uses
// sites, the application's colour sets, the locked weeks. Each layer sets
// its own member when it starts.
struct TPortsParametresUtilisateur {
  std::function<bool()> AvecSites;
  std::function<std::string(int32_t jeu)> NomJeuCouleurs;
  // Makes the set of that exact name the application's set jeu; false when none bears it.
  std::function<bool(int32_t jeu, const std::string& nom)> ChoisirJeuCouleurs;
  // The locked weeks of the current base.
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
  // Brings the display formats of the list states to what the label layer
  // accepts, its defaults in place of the rest: after a read, a failed read
  // and a reset.
  std::function<void(TypeEtatListes&)> DefautsEtatListes;
};
TPortsParametresUtilisateur& PortsParametresUtilisateur();

// The list states as a TLV property file (see EcrireEtatListes); reading
// empties them first and answers false on a block that cannot be read.
void EcrireEtatListesTLV(const TypeEtatListes& etat, TStream& flux);
bool LireEtatListesTLV(TypeEtatListes& etat, TStream& flux);

using TypePeriodes = std::array<TypePeriode, 4>;
using TypeTrisArchives = std::array<TypeTriArchiveUtilisateur, 4>;
using TypeOptionsArchives = std::array<uint32_t, 4>;
using TypeCouleursPersonnalisees = std::array<uint32_t, 16>;
using TypeTroisOctets = std::array<uint8_t, 3>;

// A field with its reader and its writer under the change rule.
#define VT_PREFERENCE(Type, Nom, Defaut)                       \
 public:                                                       \
  const Type& Nom() const noexcept { return Nom##_; }          \
  void Definir##Nom(const Type& valeur) { Changer(Nom##_, valeur); } \
                                                               \
 private:                                                      \
  Type Nom##_ = Defaut;

// The same, whose writer always raises the flag.
#define VT_PREFERENCE_TOUJOURS(Type, Nom, Defaut)              \
 public:                                                       \
  const Type& Nom() const noexcept { return Nom##_; }          \
  void Definir##Nom(const Type& valeur) {                      \
    MarquerModifie(true);                                      \
    Nom##_ = valeur;                                           \
  }                                                            \
                                                               \
 private:                                                      \
  Type Nom##_ = Defaut;

class TParametresUtilisateur : public TObject {
  VT_CLASSE(TParametresUtilisateur, TObject)
 public:
  // The defaults; the days shown come from the time context.
  TParametresUtilisateur();

  bool EstModifie() const noexcept { return modifie_ || etatListes_.change != 0; }
  // False also clears the list states' change byte.
  void MarquerModifie(bool modifie) noexcept;

  const TypeDomaineHebdomadaire& SemainesSelectionnees() const noexcept { return semainesSelectionnees_; }
  // Keeps weeks 1 to 52; the processing weeks and the dates of the periods
  // and archives follow the selection.
  void DefinirSemainesSelectionnees(const TypeDomaineHebdomadaire& semaines);

  uint8_t PremierJourAffiche() const noexcept { return premierJourAffiche_; }
  // A day that is not worked becomes the first working day.
  void DefinirPremierJourAffiche(uint8_t jour);
  uint8_t DernierJourAffiche() const noexcept { return dernierJourAffiche_; }
  // A day that is not worked becomes the last working day.
  void DefinirDernierJourAffiche(uint8_t jour);
  uint32_t NombreJoursAffiches() const noexcept { return nombreJoursAffiches_; }
  // At most the working days of the week.
  void DefinirNombreJoursAffiches(uint32_t nombre);
  // The working days from the first to the last shown.
  TypeEnsembleJours JoursAffiches() const noexcept;

  const std::array<int32_t, 9>& PoidsPlacement() const noexcept { return poidsPlacement_; }
  void DefinirPoidsPlacement(const std::array<int32_t, 9>& poids) { Changer(poidsPlacement_, poids); }
  // An index outside 0..8 changes nothing.
  void DefinirPoidsPlacement(int32_t index, int32_t poids);

  uint8_t OptionGenre(int32_t genre) const noexcept;
  // Always raise the flag; a kind outside 0..3 changes nothing.
  void DefinirOptionGenre(int32_t genre, uint8_t option);
  void DefinirOptionsGenre(uint32_t options);
  void InitialiserOptionsGenre();

  const std::array<uint8_t, 2>& OptionsCreationComposant() const noexcept { return optionsCreationComposant_; }
  // The second kind keeps options 0 and 1 only.
  void DefinirOptionsCreationComposant(std::array<uint8_t, 2> options);

  const std::string& OngletCourant() const noexcept { return ongletCourant_; }
  void DefinirOngletCourant(const std::string& code);
  const std::string& AffichageCourant() const noexcept { return affichageCourant_; }
  void DefinirAffichageCourant(const std::string& code);

  // The colouring in force: by site reads as by subject on a base without sites.
  uint8_t AffichageSites() const;
  // VerrouillageSouple for one course at a time, else VerrouillageSoupleMono.
  uint8_t OptionPlacement(bool unSeul) const noexcept {
    return unSeul ? VerrouillageSouple() : VerrouillageSoupleMono();
  }
  std::string NomJeuCouleurs(int32_t jeu) const;
  // An unknown name changes nothing.
  void JeuCouleurs(int32_t jeu, const std::string& nom);

  TProprietes& ProprietesAffichages() noexcept { return *proprietesAffichages_; }
  TProprietes& ProprietesSupplementaires() noexcept { return *proprietesSupplementaires_; }
  TypeEtatListes& EtatListes() noexcept { return etatListes_; }
  // Empty, then the label layer's defaults.
  void ReinitialiserEtatListes();

  // Each property tree as a TLV property file; a tree that cannot be read
  // stays empty (false).
  void EcrireProprietesAffichages(TStream& flux) const;
  bool LireProprietesAffichages(TStream& flux);
  void EcrireProprietesSupplementaires(TStream& flux) const;
  bool LireProprietesSupplementaires(TStream& flux);
  // The list states as a TLV property file of one flag per category, display
  // kind and display parameter ("CR_Salles.GA_Grille.PAI_Code"); a missing
  // name is a parameter not shown, a block that cannot be read is reset (false).
  void EcrireEtatListes(TStream& flux) const;
  bool LireEtatListes(TStream& flux);

  VT_PREFERENCE(bool, AutoriserCalculateur, false)
  VT_PREFERENCE(bool, AffichageSemaines, false)
  VT_PREFERENCE(bool, PublicationAfficherModifies, true)
  VT_PREFERENCE(bool, PublicationAfficherAJour, true)
  VT_PREFERENCE(bool, FermerApresImportExport, false)
  VT_PREFERENCE(bool, CodeMatiereFacultatif, false)
  VT_PREFERENCE(uint8_t, ModeCalculOccupation, 1)
  VT_PREFERENCE(uint8_t, ModeCalculVolumeHoraire, 1)
  VT_PREFERENCE(uint32_t, EffectifClasseParDefaut, 0)
  VT_PREFERENCE(bool, MatiereDuDiplome, false)
  VT_PREFERENCE(bool, SuiviCFAParSemaine, true)
  VT_PREFERENCE(bool, SuiviCFAEnVolume, false)
  VT_PREFERENCE(bool, AffichageCFA, false)
  VT_PREFERENCE(uint32_t, ColonnesSuiviHebdomadaireCFA, 255)
  VT_PREFERENCE(uint32_t, ColonnesRecapitulatifAnnuelCFA, 7)
  VT_PREFERENCE(uint8_t, NiveauCoursDeRessource, 0)
  VT_PREFERENCE(uint8_t, TypeAffichageCoursDeRessource, 1)
  VT_PREFERENCE(uint8_t, ColonnesCoursDeRessource, 15)
  VT_PREFERENCE(bool, ComptabiliserJoursFeries, false)
  VT_PREFERENCE(bool, CompterCoursNonPlaces, true)
  VT_PREFERENCE(bool, ComptabiliserCoursExtraits, false)
  VT_PREFERENCE(bool, RattacherTdOptions, false)
  VT_PREFERENCE(bool, PasSansRubrique, true)
  VT_PREFERENCE(bool, UniquementCoursExtraits, false)
  VT_PREFERENCE(bool, SansColonneMatiere, true)
  VT_PREFERENCE_TOUJOURS(TypePeriodes, DatesPeriodes, {})
  VT_PREFERENCE(uint8_t, VerrouillageSouple, 0)
  VT_PREFERENCE(uint8_t, VerrouillageSoupleMono, 2)
  VT_PREFERENCE(uint8_t, EtatPosition, 2)
  VT_PREFERENCE(bool, PlacementAutoAvecResoluteur, false)
  VT_PREFERENCE(bool, FractionnerFixes, false)
  VT_PREFERENCE(bool, ArretSurUnEchec, false)
  VT_PREFERENCE(uint32_t, AffichageModules, 2)
  VT_PREFERENCE(uint32_t, AffichageCursus, 3)
  VT_PREFERENCE(uint32_t, AffichageCursusDiplomes, 2)
  VT_PREFERENCE(uint32_t, AffichageSelectionCursus, 1)
  VT_PREFERENCE(uint32_t, ApportMatiereParDiplome, 1)
  VT_PREFERENCE(uint8_t, ApportMatiereModules, 1)
  VT_PREFERENCE(uint32_t, AffichageApportMatiere, 3)
  VT_PREFERENCE(bool, UECompatible, false)
  VT_PREFERENCE(bool, NumeroOrdreSeance, false)
  VT_PREFERENCE(bool, AfficherTousLesFils, false)
  VT_PREFERENCE(uint32_t, EffectifSalleParDefaut, 0)
  VT_PREFERENCE(bool, MessageEdt, true)
  VT_PREFERENCE(bool, OptionAffichageGenerale, true)
  VT_PREFERENCE(bool, OccupationCoursExtraits, false)
  VT_PREFERENCE(bool, OccupationJoursFeries, false)
  VT_PREFERENCE(bool, OccupationCoursNonPlaces, true)
  VT_PREFERENCE(bool, ModeOccupation, true)
  VT_PREFERENCE(uint8_t, ModeTauxOccupation, 0)
  VT_PREFERENCE(uint8_t, OptionTauxOccupation, 1)
  VT_PREFERENCE(TypeTroisOctets, OccupationMatiere, {})
  VT_PREFERENCE(uint8_t, AffichageJours, 0)
  // The grids' days laid down as rows; a cell's hint gives its date.
  VT_PREFERENCE(bool, JoursVerticaux, false)
  VT_PREFERENCE(bool, DateDansHintGrille, false)
  VT_PREFERENCE(TypeTroisOctets, AffichageParente, (TypeTroisOctets{1, 1, 1}))
  // 0 by subject, 1 by typology, 2 by site.
  VT_PREFERENCE(uint8_t, CouleurCours, 0)
  // The number of the current calendar; 0 for none.
  VT_PREFERENCE(uint32_t, CalendrierCourant, 0)
  VT_PREFERENCE(uint8_t, RessourcesVisualisables, 0)
  VT_PREFERENCE(uint32_t, OptionListeTauxOccupation, 1)
  VT_PREFERENCE(bool, FermerFenetreEnvoi, false)
  VT_PREFERENCE(bool, OptionCourrierHtml, true)
  VT_PREFERENCE(uint8_t, Reserve, 0)
  VT_PREFERENCE_TOUJOURS(TypeCouleursPersonnalisees, CouleursPersonnalisees, {})
  VT_PREFERENCE(uint32_t, CouleurFondPeriode, 0xF0F0F0)
  VT_PREFERENCE(uint8_t, ChoixAffichageGrille, 0)
  VT_PREFERENCE(bool, AfficherHintGrille, false)
  // Validated, cancelled, waiting, refused.
  VT_PREFERENCE_TOUJOURS(uint8_t, EtatsDemandesAffiches, 15)
  VT_PREFERENCE(uint8_t, OptionDemandesReservation, 0)
  VT_PREFERENCE(uint8_t, OptionListeEtudiants, 0)
  // -1 for none.
  VT_PREFERENCE_TOUJOURS(int32_t, RessourceListeEtudiants, 0)
  VT_PREFERENCE(uint32_t, PositionSeparateurProgramme, 0)
  VT_PREFERENCE(uint8_t, OptionSallesLibres, 0)
  // 0 letters to teachers, 1 letters to students, 2 and 3 the SMS archives.
  VT_PREFERENCE_TOUJOURS(TypePeriodes, PeriodesArchives, {})
  VT_PREFERENCE_TOUJOURS(TypeOptionsArchives, OptionsArchives, {})
  VT_PREFERENCE_TOUJOURS(TypeTrisArchives, TriArchives, {})
  VT_PREFERENCE(bool, InverserCoursDeRessource, false)

 private:
  template <class T>
  void Changer(T& champ, const T& valeur) {
    MarquerModifie(EstModifie() || !(champ == valeur));
    champ = valeur;
  }
  // The dates of a pair brought into the selection.
  void AjusterPeriode(TypePeriode& periode) const;

  bool modifie_ = false;
  TypeDomaineHebdomadaire semainesSelectionnees_ = TypeDomaineHebdomadaire::Plage(1, 52);
  uint8_t premierJourAffiche_ = 1;
  uint8_t dernierJourAffiche_ = 1;
  uint32_t nombreJoursAffiches_ = 0;
  std::array<int32_t, 9> poidsPlacement_{10, 30, -10, -10, 50, 0, 15, 50, -10};
  std::array<uint8_t, 4> optionGenre_{2, 2, 2, 1};
  std::array<uint8_t, 2> optionsCreationComposant_{};
  std::string ongletCourant_ = "MATIERES";
  std::string affichageCourant_ = "LISTE";
  TPossede<TProprietes> proprietesAffichages_;
  TPossede<TProprietes> proprietesSupplementaires_;
  TypeEtatListes etatListes_;
};

#undef VT_PREFERENCE
#undef VT_PREFERENCE_TOUJOURS

class TParametresTraitement : public TObject {
  VT_CLASSE(TParametresTraitement, TObject)
 public:
  TypeDomaineHebdomadaire SemainesTraitement{};
  void Reinitialiser() noexcept { SemainesTraitement = {}; }
  // The weeks to process: the own selection when asked and not empty, else
  // the user's selected weeks; less the locked weeks, within 1 to 52.
  TypeDomaineHebdomadaire DomaineTraitement(bool selectionPropre) const;
};

// The current instances, made with their defaults on first use.
TParametresUtilisateur& ParametresUtilisateur();
TParametresTraitement& ParametresTraitement();
// Frees both and makes new ones with their defaults (reading or defaulting a
// per-user stream begins so).
void ReinitialiserParametresUtilisateur();

}  // namespace vt
