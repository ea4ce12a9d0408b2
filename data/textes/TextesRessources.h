#pragma once
// Texts of resources for lists, sheets, prints and exports: one text per
// field of the resource record, the composed names of teachers, groups and
// rooms, their labels (code, name and the free label of a class or room)
// and texts of figures. Each routine reads the current resource; the forms
// that take a resource number save the cursor, read it, and restore the
// cursor, answering an empty text for a resource that does not exist.
//
// Texts are UTF-8; cuts and masks count the characters of the stored
// Windows-1252 form. Dates and durations are written in formats of our own,
// never through the machine's locale.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupConstDefaut2, "Défaut")

// What the list layer gives: the display label of a resource for a kind of
// display (1 teacher, 2 class, TD or option, 4 group, 5 room), built on the
// current resource. Until installed, the plain label with code and name.
using TypeConstructionLibelleAffichage = std::function<std::string(int32_t genreAffichage)>;
void InstallerConstructionLibelleAffichage(TypeConstructionLibelleAffichage construction);

// What later layers give: the text of the sub-families of the current
// resource for a list item (1 teacher, 2 classes and groups, 4 rooms). Until
// installed: no text.
struct TypePortTextesRessources {
  std::function<std::string(int32_t item)> LibelleSousFamilles;
};
void InstallerPortTextesRessources(TypePortTextesRessources port);
const TypePortTextesRessources& PortTextesRessources();

// ---- Field texts ----
std::string NomRessourceCourante();
std::string NomRessource(uint32_t n);
std::string CodeRessource(uint32_t n);
std::string PrenomRessourceCourante();
std::string PrenomRessource(uint32_t n);
std::string PrenomNettoyeCourant();
// A single blank when empty.
std::string IdentifiantRessourceCourante();
std::string NomJFRessourceCourante();
// "dd/mm/yyyy", empty when no date.
std::string DateNaissanceRessourceCourante();
std::string EmailRessourceCourante();
std::string EmailRessource(uint32_t n);
// The masked forms answer one "*" per character.
std::string EmailMasqueRessourceCourante(bool masquer);
std::string MotDePasseRessourceCourante(bool masquer);
std::string EmailResponsableCourant(bool masquer);
std::string EmailResponsable(uint32_t n, bool masquer);
std::string Adresse1RessourceCourante();
std::string Adresse1Ressource(uint32_t n);
std::string Adresse2RessourceCourante();
std::string Adresse2Ressource(uint32_t n);
std::string CodePostalRessourceCourante();
std::string CodePostalRessource(uint32_t n);
std::string VilleRessourceCourante();
std::string VilleRessource(uint32_t n);
std::string TelephoneFixeRessourceCourante();
std::string TelephonePortableRessourceCourante();
std::string TelephonePortableRessource(uint32_t n);
std::string IndicatifPortableRessourceCourante();
std::string IndicatifPortableRessource(uint32_t n);
// Teachers only.
std::string CiviliteRessourceCourante();
std::string CiviliteRessource(uint32_t n);
std::string TexteStatutProfesseurCourant();
// The calendar of a group, class, TD or option; the default text for an empty name.
std::string NomCalendrierCourant();
std::string CodeGroupeCourant();
// The partition of a TD or an option.
std::string NomPartitionRessourceCourante();
std::string NomRessourcePrincipaleCourante();
std::string NomRessourcePrincipale(uint32_t n);
std::string NomClasseDeReferenceCourante();

// ---- Composed names ----
std::string TelephonePortableCompletCourant(bool avecIndicatif, bool avecMentionSMS);
std::string NomCompletProfesseurCourant(bool avecCivilite, bool avecPrenom);
std::string NomCompletProfesseur(uint32_t n, bool avecCivilite, bool avecPrenom);
std::string NomGroupeCourant(bool avecCode, bool avecPartition, bool avecClasse);
std::string NomSalleCourante(bool avecGroupe);

// ---- Labels: code, name and free label joined by the separator ----
std::string LibelleProfesseurCourant(bool avecCode, bool forcerNom, const std::string& separateur,
                                     bool avecCivilite, bool avecPrenom);
std::string LibelleProfesseur(uint32_t n, bool avecCode, bool forcerNom, const std::string& separateur,
                              bool avecCivilite, bool avecPrenom);
std::string LibelleGroupeCourant(bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                                 bool avecPartition, bool avecClasse);
std::string LibelleGroupe(uint32_t n, bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                          bool avecPartition, bool avecClasse);
std::string LibelleSalleCourante(bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                                 bool avecGroupe);
std::string LibelleSalle(uint32_t n, bool avecCode, bool forcerNom, bool avecLibelle, const std::string& separateur,
                         bool avecGroupe);
std::string LibelleAffichageProfesseur();
std::string LibelleAffichageGroupeCourant();
std::string LibelleAffichageGroupe(uint32_t n);
std::string LibelleAffichageSalle();

// ---- Subjects of the resource, in the order of the subject labels ----
// Their places in that order.
TypeIndices RangsMatieresRessourceCourante();
std::string NomsMatieresRessourceCourante();
std::string MatieresRessource(uint32_t n);
std::string CodesMatieresRessourceCourante();
std::string LibellesMatieresRessourceCourante();

// ---- Students, joined by ", " ----
std::string ElevesRessourceCourante();
// For a group, the students of each of its components, component after component.
std::string ElevesComposantesGroupeCourant();

// The display labels of the diplomas of teacher n, joined by ", ".
std::string LibellesDiplomesProfesseur(uint32_t n);
std::string LibelleSousFamillesRessourceCourante();

// ---- Figures ----
std::string TexteEffectifRessourceCourante();
std::string TexteEffectifRessource(uint32_t n);
std::string TexteEffectifCourant();
std::string TexteEffectifSaisiCourant();
std::string TexteEffectifCalculeCourant();
std::string TexteNombreSallesCourant();
std::string TexteNombreSallesGroupe(uint32_t n);
std::string TexteNombreJoursDePresence();

// Durations: "7h05" (hours, the separator, minutes on two digits), or
// decimal "7,08" (hours, a comma, hundredths of an hour on two digits). An
// empty separator means the translated hour mark for hour limits and ":"
// for quotas and services.
std::string SecondesVersTexte(int64_t secondes, bool decimal, const std::string& separateur);

// Durations between minutes and hundredths of an hour, and their texts.
// Conversions round to the nearest (a half away from zero) and keep the sign.
struct TCustomTime {
  static int64_t CentiemesVersMinutes(int64_t centiemes) noexcept;
  static int64_t MinutesVersCentiemes(int64_t minutes) noexcept;
  // Hours, the hour sign and the minutes on two digits ("7h05"), a "-" in
  // front of a negative duration ("-0h30").
  static std::string MinutesVersTexte(int64_t minutes, const std::string& signeHeure = "h");
  // Hundredths of an hour as MinutesVersTexte writes their minutes.
  static std::string FormaterDuree(int64_t centiemes);
};
std::string TexteMaxHeuresJourCourant(bool decimal, const std::string& separateur);
std::string TexteMaxHeuresHebdoCourant(bool decimal, const std::string& separateur);
// "-" for a teacher without quota.
std::string TexteQuotiteServiceCourante(bool decimal, const std::string& separateur);
std::string TexteServiceEffectueCourant(bool decimal, const std::string& separateur);
std::string TexteEcartServiceCourant(bool decimal, const std::string& separateur);
std::string TexteHeuresSupplementairesCourantes();

}  // namespace vt
