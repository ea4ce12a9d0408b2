/*
 * Builds the calendar as a libical component tree, has libical turn it into text, then copies that
 * text line by line to settle the line ends. The calendar's name and description bypass the tree:
 * they are escaped and folded here, and slipped in after the METHOD line during that copy. Times
 * are parsed by hand in their usual forms, with libical as the fallback. The root owns whatever is
 * attached to it, so freeing it releases the whole tree.
 */
#include "publishing/rules/CalendrierICal.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include <libical/ical.h>

namespace vt {

namespace {

struct LibererComposant {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// The component takes ownership of the property, and the property of its parameter: the caller
// must not free them. The language goes through a std::string because libical wants a terminated C
// string.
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
    // Dropping CR makes CR LF and a bare LF give the same single escaped line break.
    if (c == '\r') continue;
    if (c == '\n') {
      ligne += "\\n";
      continue;
    }
    if (c == '\\' || c == ';' || c == ',') ligne += '\\';
    ligne += c;
  }
  // Folding comes after escaping and covers the property name and its parameter too, since the
  // limit applies to the line as written.
  std::string plie;
  size_t largeur = 0;
  for (size_t i = 0; i < ligne.size(); ++i) {
    // A line holds at most 75 octets, never cut inside a UTF-8 character.
    size_t n = 1;
    while (i + n < ligne.size() && (uint8_t(ligne[i + n]) & 0xC0) == 0x80) ++n;
    // The space that opens a continuation line counts, hence a width restarting at 1. With 74
    // octets written, a two-octet character would make 76: it moves whole to the next line, whose
    // width becomes 3.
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

// A time as the file writes it: "yyyymmdd", "yyyymmddThhmmss", or the
// latter with a final "Z" for UTC. libical reads a time through sscanf,
// which was a good part of an event's own cost: these forms are read here,
// to the same value, and any other by libical.
icaltimetype LireTemps(const std::string& texte, bool date) {
  const size_t n = texte.size();
  // The length is tested first, so the later positions are read only in texts long enough to have
  // them.
  bool simple = (n == 8 || n == 15 || (n == 16 && texte[15] == 'Z')) && (n == 8 || texte[8] == 'T');
  // A character that is no digit clears "simple" but does not stop the reading; the number
  // obtained is then thrown away with the rest of t. "08" gives 0, then 0 * 10 + 8 = 8.
  auto nombre = [&](size_t debut, size_t chiffres) {
    int v = 0;
    for (size_t i = debut; i < debut + chiffres; ++i) {
      if (texte[i] < '0' || texte[i] > '9') simple = false;
      v = v * 10 + (texte[i] - '0');
    }
    return v;
  };
  icaltimetype t = icaltime_null_time();
  if (simple) {
    t.year = nombre(0, 4);
    t.month = nombre(4, 2);
    t.day = nombre(6, 2);
    if (n == 8) {
      t.is_date = 1;
    } else {
      t.hour = nombre(9, 2);
      t.minute = nombre(11, 2);
      t.second = nombre(13, 2);
      if (n == 16) t.zone = icaltimezone_get_utc_timezone();
    }
  }
  // Tested again, not as an else, because reading the digits may have cleared the flag. The
  // assignment replaces the whole of t, including fields already filled.
  if (!simple) t = icaltime_from_string(texte.c_str());
  // For a holiday given with a time of day, this keeps the date alone in the output.
  if (date) t.is_date = 1;
  return t;
}

// Makes a new property at each call, because a property belongs to a single component and cannot
// be shared between events.
icalproperty* Organisateur(const TypeCalendrierICal& cal) {
  const std::string adresse = cal.organisateur.adresse.empty() ? "noreply@invalid" : cal.organisateur.adresse;
  icalproperty* p = icalproperty_new_organizer(("mailto:" + adresse).c_str());
  if (!cal.organisateur.nom.empty()) icalproperty_add_parameter(p, icalparameter_new_cn(cal.organisateur.nom.c_str()));
  return p;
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
    icalcomponent_add_property(v, icalproperty_new_dtstamp(LireTemps(e.horodatage, false)));
    if (!e.modification.empty())
      icalcomponent_add_property(v, icalproperty_new_lastmodified(LireTemps(e.modification, false)));
    icalcomponent_add_property(v, icalproperty_new_uid(e.uid.c_str()));
    icalcomponent_add_property(v, Organisateur(cal));
    icalproperty* debut = icalproperty_new_dtstart(LireTemps(e.debut, e.journee));
    icalproperty* fin = icalproperty_new_dtend(LireTemps(e.fin, e.journee));
    // DTSTART and DTEND hold a date with time unless told otherwise, so a holiday has to declare
    // VALUE=DATE on both.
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
  if (cal.evenements.empty()) {
    icalcomponent* libre = icalcomponent_new_vfreebusy();
    icalcomponent_add_property(libre, icalproperty_new_dtstamp(
                                          cal.libre.horodatage.empty()
                                              ? icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())
                                              : LireTemps(cal.libre.horodatage, false)));
    // Without an identifier of its own, the component takes the calendar's name, which stays the
    // same from one export to the next.
    icalcomponent_add_property(libre, icalproperty_new_uid((cal.libre.uid.empty() ? cal.nom : cal.libre.uid).c_str()));
    icalcomponent_add_property(libre, Organisateur(cal));
    if (!cal.libre.debut.empty())
      icalcomponent_add_property(libre, icalproperty_new_dtstart(LireTemps(cal.libre.debut, false)));
    if (!cal.libre.fin.empty()) icalcomponent_add_property(libre, icalproperty_new_dtend(LireTemps(cal.libre.fin, false)));
    icalcomponent_add_component(r, libre);
  }
  // The "_r" form returns a buffer that belongs to the caller. "lignes" is a view into it, so it
  // is freed only after the copy loop.
  char* brut = icalcomponent_as_ical_string_r(r);
  const std::string_view lignes(brut);
  // "apres" is the offset of the line following METHOD. When that line is not found it stays npos,
  // which "debut" never reaches, and the name and description are not inserted.
  const size_t methode = lignes.find("METHOD:PUBLISH");
  const size_t finMethode = methode == std::string_view::npos ? methode : lignes.find('\n', methode);
  const size_t apres = finMethode == std::string_view::npos ? finMethode : finMethode + 1;
  const std::string entete = LigneTexte("X-WR-CALNAME", cal.langue, cal.nom) +
                             LigneTexte("X-WR-CALDESC", cal.langue, cal.description);
  std::string texte;
  // Room for the head and about one added CR per 32 characters; merely a hint, the string still
  // grows if needed.
  texte.reserve(lignes.size() + lignes.size() / 32 + entete.size());
  // libical ends lines with "\r\n" or "\n" depending on its build: every
  // line of the file ends with CR LF. The calendar's name and description
  // follow its method.
  size_t debut = 0;
  while (debut < lignes.size()) {
    size_t fin = lignes.find('\n', debut);
    const bool derniere = fin == std::string_view::npos;
    if (derniere) fin = lignes.size();
    // Leaves out a CR already there, so it is not doubled: "A" CR LF "B" LF comes out as "A" CR LF
    // "B" CR LF. A last piece without a line break gets none.
    size_t bout = fin;
    if (bout > debut && lignes[bout - 1] == '\r') --bout;
    texte.append(lignes.substr(debut, bout - debut));
    if (!derniere) texte += "\r\n";
    debut = fin + 1;
    if (debut == apres) texte += entete;
  }
  icalmemory_free_buffer(brut);
  return texte;
}

// Works byte by byte, which leaves accented UTF-8 letters whole: their bytes are never in the
// ASCII list. "Salle 1/2" gives "Salle 12.ics". The null character has its own test because the
// literal's view stops before its terminator.
std::string NomFichierICal(std::string_view nom) {
  std::string r;
  for (char c : nom)
    if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos && c != '\0') r += c;
  return r + ".ics";
}

}  // namespace vt
