#include "publishing/rules/CalendrierICal.h"

#include <cstdint>
#include <memory>

#include <libical/ical.h>

namespace vt {

namespace {

struct LibererComposant {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

void AjouterTexte(icalcomponent* c, icalproperty* p, std::string_view langue) {
  icalproperty_add_parameter(p, icalparameter_new_language(std::string(langue).c_str()));
  icalcomponent_add_property(c, p);
}

// libical escapes the commas and semicolons of the properties it knows,
// not of X properties: the calendar's name and description are written
// here as the TEXT values they are, and folded like the rest.
std::string LigneTexte(std::string_view nom, std::string_view langue, std::string_view texte) {
  std::string ligne = std::string(nom) + ";LANGUAGE=" + std::string(langue) + ":";
  for (char c : texte) {
    if (c == '\r') continue;
    if (c == '\n') {
      ligne += "\\n";
      continue;
    }
    if (c == '\\' || c == ';' || c == ',') ligne += '\\';
    ligne += c;
  }
  std::string plie;
  size_t largeur = 0;
  for (size_t i = 0; i < ligne.size(); ++i) {
    // A line holds at most 75 octets, never cut inside a UTF-8 character.
    size_t n = 1;
    while (i + n < ligne.size() && (uint8_t(ligne[i + n]) & 0xC0) == 0x80) ++n;
    if (largeur + n > 75) {
      plie += "\r\n ";
      largeur = 1;
    }
    plie.append(ligne, i, n);
    largeur += n;
    i += n - 1;
  }
  return plie + "\r\n";
}

icaltimetype Temps(const std::string& texte, bool date) {
  icaltimetype t = icaltime_from_string(texte.c_str());
  if (date) t.is_date = 1;
  return t;
}

}  // namespace

std::string EcrireCalendrier(const TypeCalendrierICal& cal) {
  std::unique_ptr<icalcomponent, LibererComposant> racine(icalcomponent_new_vcalendar());
  icalcomponent* r = racine.get();
  AjouterTexte(r, icalproperty_new_prodid(cal.produit.c_str()), cal.langue);
  icalcomponent_add_property(r, icalproperty_new_version("2.0"));
  icalcomponent_add_property(r, icalproperty_new_method(ICAL_METHOD_PUBLISH));
  for (const auto& e : cal.evenements) {
    icalcomponent* v = icalcomponent_new_vevent();
    icalcomponent_add_property(v, icalproperty_new_categories("VELTARO"));
    icalcomponent_add_property(v, icalproperty_new_dtstamp(Temps(e.horodatage, false)));
    if (!e.modification.empty())
      icalcomponent_add_property(v, icalproperty_new_lastmodified(Temps(e.modification, false)));
    icalcomponent_add_property(v, icalproperty_new_uid(e.uid.c_str()));
    icalproperty* debut = icalproperty_new_dtstart(Temps(e.debut, e.journee));
    icalproperty* fin = icalproperty_new_dtend(Temps(e.fin, e.journee));
    if (e.journee) {
      icalproperty_add_parameter(debut, icalparameter_new_value(ICAL_VALUE_DATE));
      icalproperty_add_parameter(fin, icalparameter_new_value(ICAL_VALUE_DATE));
    }
    icalcomponent_add_property(v, debut);
    icalcomponent_add_property(v, fin);
    if (!e.resume.empty()) AjouterTexte(v, icalproperty_new_summary(e.resume.c_str()), cal.langue);
    if (!e.lieu.empty()) AjouterTexte(v, icalproperty_new_location(e.lieu.c_str()), cal.langue);
    if (!e.description.empty()) AjouterTexte(v, icalproperty_new_description(e.description.c_str()), cal.langue);
    icalcomponent_add_component(r, v);
  }
  char* brut = icalcomponent_as_ical_string_r(r);
  std::string texte;
  // libical ends lines with "\r\n" or "\n" depending on its build: every
  // line of the file ends with CR LF.
  for (const char* p = brut; *p; ++p) {
    if (*p == '\r') continue;
    if (*p == '\n') texte += '\r';
    texte += *p;
  }
  icalmemory_free_buffer(brut);
  constexpr std::string_view kMethode = "METHOD:PUBLISH\r\n";
  const size_t apres = texte.find(kMethode);
  if (apres != std::string::npos)
    texte.insert(apres + kMethode.size(), LigneTexte("X-WR-CALNAME", cal.langue, cal.nom) +
                                              LigneTexte("X-WR-CALDESC", cal.langue, cal.description));
  return texte;
}

std::string NomFichierICal(std::string_view nom) {
  std::string r;
  for (char c : nom)
    if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos && c != '\0') r += c;
  return r + ".ics";
}

}  // namespace vt
