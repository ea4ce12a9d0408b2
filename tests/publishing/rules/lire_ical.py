#!/usr/bin/env python3
# Reads an iCalendar file with python3-icalendar and prints, one line per
# event, its UID, start, end and summary separated by "|", so that the test
# compares what a reader other than the writer's own library understands.
import sys
from icalendar import Calendar

with open(sys.argv[1], "rb") as f:
    cal = Calendar.from_ical(f.read())
print("NAME|" + str(cal.get("X-WR-CALNAME")))
for e in cal.walk("VEVENT"):
    print("|".join([str(e.get("UID")), e.decoded("DTSTART").isoformat(), e.decoded("DTEND").isoformat(),
                    str(e.get("SUMMARY", "")), str(e.get("DESCRIPTION", ""))]))
