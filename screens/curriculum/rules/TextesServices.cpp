/*
 * Decides, for one services line or for the grand totals, which duration a cell shows and when the
 * cell stays empty. The functions keep no state: they take a computed line, a totals record or a
 * view, and a missing optional means an empty cell, so callers need no display rule of their own.
 * Formatting is left to the caller; only the padding of a service's text is done here, with the
 * formatter the caller passes.
 */
#include "screens/curriculum/rules/TextesServices.h"

#include <cctype>
#include <cmath>

namespace vt::services {

namespace {

std::optional<int64_t> Si(bool montre, int64_t valeur) {
  return montre ? std::optional<int64_t>(valeur) : std::nullopt;
}

}  // namespace

TSansRessource SansRessource(const TVueServices& vue, int k) {
  // Grouping column k sits at position k + 1 of Colonnes, position 1 being the rubric's: k = 2
  // reads p3 and k = 4 reads p5.
  const uint8_t p3 = vue.Colonnes[3], p4 = vue.Colonnes[4], p5 = vue.Colonnes[5];
  auto enseignantOuDiplome = [](uint8_t p) { return p == CS_Professeur ? SR_SansEnseignant : SR_SansDiplome; };
  auto si = [](bool c, TSansRessource r) { return c ? r : SR_Rien; };
  switch (vue.Mode) {
    case MS_Matieres:
      if (k == 1) return SR_Rien;
      if (k == 2) return enseignantOuDiplome(p3);
      if (k == 3) return enseignantOuDiplome(p4);
      return SR_Rien;
    case MS_Professeurs:
      if (k == 1) return SR_SansEnseignant;
      if (k == 2) return si(p3 == CS_Diplome, SR_SansDiplome);
      if (k == 3) return si(p4 == CS_Diplome, SR_SansDiplome);
      return SR_Rien;
    case MS_Diplomes:
      if (k == 1) return SR_SansDiplome;
      if (k == 2) return si(p3 == CS_Professeur, SR_SansEnseignant);
      if (k == 3) return si(p4 == CS_Professeur, SR_SansEnseignant);
      if (k == 4) return si(p5 == CS_Professeur, SR_SansEnseignant);
      return SR_Rien;
    case MS_Salles:
      if (k == 1) return SR_SansSalle;
      if (k == 3) return enseignantOuDiplome(p4);
      if (k == 4) return enseignantOuDiplome(p5);
      return SR_Rien;
  }
  return SR_Rien;
}

std::optional<int64_t> FigureService(const TLigneService& l, TFigureService figure) {
  const int64_t e = l.Enseignee(), f = l.SurFeries(), np = l.NonPlaces(), p = l.Ponderee();
  switch (figure) {
    case FS_Placee: return Si(e + f > 0, e + f);
    case FS_HorsFeries: return Si(e > 0, e);
    case FS_SurFeries: return Si(f > 0, f);
    case FS_NonPlacee: return Si(np > 0, np);
    case FS_Ponderee: return Si(p != 0, p);
    case FS_Totale: return Si(e + np + f + p > 0, e + np + f + p);
    case FS_Apport: return Si(l.Apport != 0 && (l.RangRessource == 0 || l.RangMatiere == 0), l.Apport);
    case FS_EcartApport: {
      // Only a gap of exactly zero is left empty: 3600 taught and 1800 unplaced against a service
      // of 7200 show -1800.
      const int64_t ecart = p + np + e + f - l.Apport;
      return Si(l.Cours == 0 && l.RangMatiere == 0 && ecart != 0, ecart);
    }
  }
  return std::nullopt;
}

std::optional<int64_t> EcartApportProrata(const TLigneService& l, int32_t semainesSelection) {
  if (l.Cours != 0 || l.RangMatiere != 0) return std::nullopt;
  // 26 weeks give 0.5, so a service of 36000 counts for 18000 and 20000 of other hours leave a gap
  // of 2000.
  const float f = float(semainesSelection) / 52.0f;
  const double ecart = double(l.Ponderee() + l.NonPlaces() + l.Enseignee()) - double(l.Apport) * double(f);
  if (ecart == 0) return std::nullopt;
  return int64_t(std::nearbyint(ecart));
}

std::string TexteApport(int64_t secondes, const TFormatDuree& format) {
  // An empty formatter is accepted and gives the bare number of seconds.
  std::string t = format ? format(secondes) : std::to_string(secondes);
  size_t heures = 0;
  while (heures < t.size() && std::isdigit(static_cast<unsigned char>(t[heures]))) ++heures;
  // "9h00" has one leading digit and becomes " 9h00"; "18h00" has two and is left as it is.
  if (heures == 1) t.insert(0, " ");
  return t;
}

std::optional<int64_t> CelluleRubrique(const std::vector<TCelluleRubrique>& cellules, const std::string& nom) {
  for (const TCelluleRubrique& c : cellules)
    if (c.Nom == nom) return Si(c.Duree > 0, c.Duree);
  return std::nullopt;
}

std::optional<int64_t> TotalGeneral(const TTotauxGeneraux& t, TTotalGeneral total, bool comptabiliserFeries) {
  switch (total) {
    case TG_Placee: {
      // Holidays counted apart have a total of their own, so they are added here only when they
      // are not: 3600 taught and 600 on holidays give 3600 or 4200.
      const int64_t v = t.Enseignee + (comptabiliserFeries ? 0 : t.SurFeries);
      return Si(v > 0, v);
    }
    case TG_SurFeries: return Si(t.SurFeries > 0, t.SurFeries);
    case TG_NonPlacee: return Si(t.NonPlaces > 0, t.NonPlaces);
    case TG_Ponderation: return Si(t.Ponderation != 0, t.Ponderation);
    case TG_Total: {
      const int64_t v = t.Enseignee + t.Ponderation + t.NonPlaces + (comptabiliserFeries ? t.SurFeries : 0);
      return Si(v > 0, v);
    }
    case TG_Apport: return Si(t.Apport > 0, t.Apport);
    case TG_Ecart: {
      const int64_t v = t.Enseignee + t.Ponderation + t.NonPlaces + t.SurFeries - t.Apport;
      return Si(v != 0, v);
    }
  }
  return std::nullopt;
}

}  // namespace vt::services
