#!/usr/bin/python3
"""Builds Data/elements.tsv, the source of Data/Elements.prn, from element data
that Debian packages ship. Run it by hand with Debian's python3 (it needs the
packages bodr, kalzium-data, python3-pymatgen, gelemental, gperiodic and xvfb):

    /usr/bin/python3 tools/make_element_table.py

Every value comes from one of those sources; nothing here is typed in by hand.
Where sources disagree by more than TOLERANCE the disagreement is reported on
stderr and the value is chosen by this rule: the first source in the field's
order wins, unless every other source disagrees with it and those others agree
among themselves (then the majority wins). A value no source has stays empty.
"""

import argparse
import gettext
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_EVEN, Decimal
from pathlib import Path

BODR_XML = Path("/usr/share/bodr/elements.xml")
KALZIUM_XML = Path("/usr/share/libkdeedu/data/elements.xml")
PYMATGEN_JSON = Path("/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json")
GPERIODIC_MO = Path("/usr/share/locale/zh_CN/LC_MESSAGES/gperiodic.mo")
KALZIUM_MO = Path("/usr/share/locale/zh_CN/LC_MESSAGES/kalzium.mo")

LAST_ELEMENT = 109
# Relative difference above which two sources count as disagreeing.
TOLERANCE = Decimal("0.02")
KJ_PER_MOL_PER_EV = Decimal("96.4853")
ROOM_TEMPERATURE_K = Decimal("298.15")
# Not found in nature (a stated rule of the data file, not a source fact).
NOT_IN_NATURE = {43, 61} | set(range(93, LAST_ELEMENT + 1))
# The radius view scales radii by 80 twips per Å; larger or smaller ones do not fit a cell.
RADIUS_RANGE = (Decimal("0.2"), Decimal("3.5"))
# Subshell letters in order of angular momentum.
SUBSHELL_ORDER = "spdfg"

FIELDS = [
    "AtomicNumber", "AtomicWeight", "BoilingPoint", "MeltingPoint", "Density",
    "SpareInteger", "ElectronCount1", "ElectronCount2", "ElectronCount3", "ElectronCount4",
    "AtomicRadius", "CovalentRadius", "ElectronAffinity", "EnthalpyOfFusion",
    "EnthalpyOfVaporisation", "StableOxidationStates", "OxidationStates",
    "OrbitalLabel1", "OrbitalLabel2", "OrbitalLabel3", "OrbitalLabel4", "SpareText",
    "PhaseCode", "Symbol", "ElementName",
]
TEXT_FIELDS = FIELDS[15:]


def report(z, symbol, message):
    print(f"{z:3} {symbol:2} {message}", file=sys.stderr)


def plain(value):
    """Plain decimal text without exponent or trailing fractional zeros."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def significant(value, digits):
    if value == 0:
        return Decimal(0)
    return value.quantize(Decimal(1).scaleb(value.adjusted() - digits + 1), ROUND_HALF_EVEN)


NUMBER = re.compile(r"\s*(?:maybe\s+)?(?:about\s+)?[~\[(]*\s*([-+]?\d+(?:\.\d+)?)(?![\d.])\s*(.*)")


def leading_number(text):
    """The number a source's value text starts with and the rest ("1811 K" -> 1811, "K")."""
    if text is None:
        return None, ""
    if isinstance(text, (int, float)):
        return Decimal(repr(text)), ""
    match = NUMBER.match(text)
    if not match:
        return None, text
    return Decimal(match.group(1)), match.group(2)


class Candidate:
    def __init__(self, source, value):
        self.source = source
        self.value = value


def agree(a, b):
    largest = max(abs(a), abs(b))
    return abs(a - b) <= TOLERANCE * largest


def choose(z, symbol, field, candidates, majority=True):
    """Applies the module's rule to candidates given in the field's order. Without
    `majority` the later sources only cross-check the first."""
    candidates = [c for c in candidates if c.value is not None]
    if not candidates:
        return None
    first, others = candidates[0], candidates[1:]
    disagreeing = [c for c in others if not agree(first.value, c.value)]
    chosen = first
    if majority and len(others) >= 2 and len(disagreeing) == len(others):
        if all(agree(others[0].value, c.value) for c in others[1:]):
            chosen = others[0]
    if disagreeing:
        values = ", ".join(f"{c.source} {plain(c.value)}" for c in candidates)
        report(z, symbol, f"{field}: {values} -> {plain(chosen.value)} ({chosen.source})")
    return chosen


# --- Sources ---------------------------------------------------------------

CML = "{http://www.xml-cml.org/schema}"


def load_blue_obelisk(path):
    """{Z: {dictRef without "bo:": text}} from a Blue Obelisk elements.xml."""
    elements = {}
    for atom in ET.parse(path).getroot().iter(CML + "atom"):
        entry = {}
        for child in atom:
            key = child.get("dictRef", "").removeprefix("bo:")
            text = child.get("value") if child.tag == CML + "label" else child.text
            entry[key] = text.strip() if text else text
        z = int(entry["atomicNumber"])
        if 1 <= z <= LAST_ELEMENT:
            elements[z] = entry
    return elements


def load_pymatgen(path):
    with open(path, encoding="utf-8") as file:
        table = json.load(file)
    elements = {}
    for symbol, entry in table.items():
        if 1 <= entry["Atomic no"] <= LAST_ELEMENT:
            elements[entry["Atomic no"]] = dict(entry, Symbol=symbol)
    return elements


def load_libelemental():
    """{Z: {key: text}} from gelemental's printout. gelemental is a GTK program and
    needs a display even for printing, hence xvfb-run."""
    command = ["xvfb-run", "-a", "gelemental"]
    for z in range(1, LAST_ELEMENT + 1):
        command += ["-p", str(z)]
    env = dict(os.environ, LC_ALL="C", LANG="C", LANGUAGE="")
    output = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout
    elements = {}
    for block in output.split(" Properties\n")[1:]:
        entry = dict(re.findall(r"^  ([^:\n]+):\s+(.*)$", block, re.M))
        elements[int(entry["Atomic number"])] = entry
    return elements


class Catalogue:
    """A zh_CN message catalogue; lookup by English name, None where it has no entry."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self._translations = gettext.GNUTranslations(file)

    def get(self, english):
        if not english:
            return None
        translated = self._translations.gettext(english)
        return translated if translated != english else None


# --- Field readers ---------------------------------------------------------

def libelemental_value(text, unit):
    """A libelemental value in the given unit; "(0 unit) (Estimated...)" means no data."""
    if text is None:
        return None
    value, rest = leading_number(text)
    if value is None:
        return None
    if not rest.startswith(unit):
        raise ValueError(f"libelemental value {text!r} is not in {unit}")
    if value == 0 and text.startswith("("):
        return None
    return value


def pymatgen_value(entry, key, unit=""):
    text = entry.get(key)
    if text is None or text == "no data":
        return None
    value, rest = leading_number(text)
    if value is not None and unit and not rest.startswith(unit):
        raise ValueError(f"pymatgen {key} {text!r} is not in {unit}")
    return value


def blue_obelisk_value(bodr, kalzium, key):
    """bodr's value, or the other copy of the repository where bodr has none."""
    for name, entry in (("bodr", bodr), ("kalzium", kalzium)):
        value, _ = leading_number(entry.get(key))
        if value is not None:
            return Candidate(name, value)
    return Candidate("bodr", None)


SUBSHELL = re.compile(r"(\d)([spdfg])(\d+)$")


def parse_configuration(text, core_electrons):
    """(core, [(n, letter, count)]) from "[Ar] 3d6 4s2", "Ar 3d6 4s2" or
    "[Ar].3d<sup>6</sup>.4s<sup>2</sup>"; None when there is none."""
    if not text:
        return None
    text = re.sub(r"\((Estimated|tentative)[^)]*\)", "", text)
    text = text.replace("<sup>", "").replace("</sup>", "").replace("(", "").replace(")", "")
    core, subshells = "", []
    for token in re.split(r"[\s.]+", text.strip()):
        name = token.strip("[]")
        match = SUBSHELL.match(token)
        if match:
            subshells.append((int(match.group(1)), match.group(2), int(match.group(3))))
        elif name in core_electrons and not core and not subshells:
            core = name
        else:
            raise ValueError(f"unknown part {token!r} in configuration {text!r}")
    subshells.sort(key=lambda s: (s[0], SUBSHELL_ORDER.index(s[1])))
    return core, tuple(subshells)


def configuration_text(configuration):
    core, subshells = configuration
    parts = [f"[{core}]"] if core else []
    return " ".join(parts + [f"{n}{letter}{count}" for n, letter, count in subshells])


def orbital_groups(z, symbol, configuration):
    """Four (label, count) pairs: the core in front of the first label, unused groups "0", 0.
    More than four subshells: the leading ones go as text into the first label."""
    if configuration is None:
        return [("0", 0)] * 4
    core, subshells = configuration
    prefix = f"[{core}]" if core else ""
    if len(subshells) > 4:
        folded = subshells[: len(subshells) - 4]
        prefix += "".join(f"{n}{letter}{count} " for n, letter, count in folded)
        subshells = subshells[len(folded):]
        report(z, symbol, f"configuration folded into the first label: {prefix}")
    groups = [(f"{n}{letter}", count) for n, letter, count in subshells]
    groups[0] = (prefix + groups[0][0], groups[0][1])
    return groups + [("0", 0)] * (4 - len(groups))


def oxidation_text(states):
    if not states:
        return "-"
    return "#".join(f"{s:+d}" if s else "0" for s in sorted(states))


def radius_in_range(z, symbol, field, candidate):
    if candidate is None:
        return None
    low, high = RADIUS_RANGE
    if not low <= candidate.value <= high:
        report(z, symbol, f"{field} {plain(candidate.value)} Å from {candidate.source} "
                          f"outside {low}–{high} Å, left empty")
        return None
    return candidate


# --- The table -------------------------------------------------------------

class Row:
    def __init__(self):
        self.values = {}
        self.sources = {}

    def set(self, field, candidate, label):
        """Stores a chosen candidate and notes which source supplied it under `label`."""
        if candidate is None or candidate.value is None:
            self.values[field] = ""
            return
        self.values[field] = plain(candidate.value) if isinstance(candidate.value, Decimal) \
            else candidate.value
        self.sources.setdefault(candidate.source, []).append(label)

    def source_text(self):
        return "; ".join(f"{source}: {' '.join(labels)}" for source, labels in self.sources.items())


def build_row(z, bodr, kalzium, pymatgen, libelemental, names, kalzium_names, core_electrons):
    bo, ka, pm, le = bodr[z], kalzium[z], pymatgen[z], libelemental[z]
    symbol = bo["symbol"]
    row = Row()
    row.values["AtomicNumber"] = str(z)
    for other, name in ((pm["Symbol"], "pymatgen"), (le.get("Symbol"), "libelemental")):
        if other != symbol:
            report(z, symbol, f"symbol: bodr {symbol}, {name} {other}")
    if not symbol[:1].isupper() or symbol[1:] != symbol[1:].lower():
        raise ValueError(f"symbol {symbol!r} of {z} is not written as a symbol")
    row.set("Symbol", Candidate("bodr", symbol), "symbol")

    def pick(field, label, candidates, majority=True):
        chosen = choose(z, symbol, label, candidates, majority)
        row.set(field, chosen, label)
        return chosen

    pick("AtomicWeight", "weight", [
        blue_obelisk_value(bo, ka, "mass"),
        Candidate("pymatgen", pymatgen_value(pm, "Atomic mass")),
        Candidate("libelemental", libelemental_value(le.get("Atomic mass"), "g/mol")),
    ])
    melting = pick("MeltingPoint", "melting", [
        Candidate("libelemental", libelemental_value(le.get("Melting point"), "K")),
        Candidate("pymatgen", pymatgen_value(pm, "Melting point", "K")),
        blue_obelisk_value(bo, ka, "meltingpoint"),
    ])
    boiling_candidates = [
        Candidate("libelemental", libelemental_value(le.get("Boiling point"), "K")),
        Candidate("pymatgen", pymatgen_value(pm, "Boiling point", "K")),
        blue_obelisk_value(bo, ka, "boilingpoint"),
    ]
    boiling = choose(z, symbol, "boiling", boiling_candidates)
    # A boiling point not above the melting point is a slip unless a second source
    # confirms it (arsenic sublimes below its melting point under pressure).
    if boiling and melting and boiling.value <= melting.value:
        confirmed = sum(c.value is not None and agree(c.value, boiling.value)
                        for c in boiling_candidates)
        if confirmed < 2:
            report(z, symbol, f"boiling {plain(boiling.value)} ({boiling.source}) not above "
                              f"melting {plain(melting.value)} and unconfirmed, left empty")
            boiling = None
    row.set("BoilingPoint", boiling, "boiling")

    # Phase at room temperature from the chosen melting and boiling points; libelemental's
    # phase at 0 °C where they are missing, and as a cross-check.
    phase_text = le.get("Phase", "")
    listed_phase = phase_text[:1] if phase_text[:1] in ("S", "L", "G") else ""
    phase_source = melting.source if melting else None
    if melting is None:
        phase, phase_source = listed_phase, "libelemental" if listed_phase else None
    elif melting.value > ROOM_TEMPERATURE_K:
        phase = "S"
    elif boiling is None or boiling.value > ROOM_TEMPERATURE_K:
        phase = "L"
    else:
        phase = "G"
    if listed_phase and phase != listed_phase:
        report(z, symbol, f"phase: {phase} at 298 K from melting/boiling point, "
                          f"libelemental {phase_text!r}")
    if z in NOT_IN_NATURE:
        row.set("PhaseCode", Candidate("rule", "Y"), "phase")
    elif phase:
        row.set("PhaseCode", Candidate(phase_source, phase), "phase")
    else:
        report(z, symbol, "phase: no source, left empty")
        row.set("PhaseCode", None, "phase")

    # Density at room temperature in the element's phase there; g/L and kg/m³ to g/cm³.
    solid = pymatgen_value(pm, "Density of solid", "kg m")
    if phase == "G":
        gas = libelemental_value(le.get("Density, gas"), "g/L")
        density = [Candidate("libelemental", gas.scaleb(-3) if gas is not None else None)]
    elif phase == "L":
        density = [Candidate("libelemental", libelemental_value(le.get("Density, liquid"), "g/cm3"))]
    else:
        density = [
            Candidate("pymatgen", solid.scaleb(-3) if solid is not None else None),
            Candidate("libelemental", libelemental_value(le.get("Density, solid"), "g/cm3")),
        ]
    pick("Density", "density", density)

    # One definition for the whole column: the metallic radius (12-coordinate).
    metallic = pymatgen_value(pm, "Metallic radius")
    radius = radius_in_range(z, symbol, "atomic radius",
                             Candidate("pymatgen", metallic) if metallic is not None else None)
    row.set("AtomicRadius", radius, "radius")
    pm_covalent = libelemental_value(le.get("Covalent radius"), "pm")
    covalent = choose(z, symbol, "covalent radius", [
        blue_obelisk_value(bo, ka, "radiusCovalent"),
        Candidate("libelemental", pm_covalent.scaleb(-2) if pm_covalent is not None else None),
    ])
    row.set("CovalentRadius", radius_in_range(z, symbol, "covalent radius", covalent), "covalent")

    def kj_per_mol(ev):
        return significant(ev * KJ_PER_MOL_PER_EV, 4) if ev is not None else None

    # pymatgen's affinities are the newer measurements; the other two are older
    # compilations of one lineage, so their agreement does not outvote it.
    pick("ElectronAffinity", "affinity", [
        Candidate("pymatgen", kj_per_mol(pymatgen_value(pm, "Electron affinity"))),
        Candidate("bodr", kj_per_mol(leading_number(bo.get("electronAffinity"))[0])),
        Candidate("libelemental", libelemental_value(le.get("Electron affinity"), "kJ/mol")),
    ], majority=False)
    pick("EnthalpyOfFusion", "fusion",
         [Candidate("libelemental", libelemental_value(le.get("Heat of fusion"), "kJ/mol"))])
    pick("EnthalpyOfVaporisation", "vaporisation",
         [Candidate("libelemental", libelemental_value(le.get("Heat of vaporization"), "kJ/mol"))])

    # Oxidation states: pymatgen's common ones and the rest of its list; the Blue
    # Obelisk list (kalzium's copy) as the other states where pymatgen has none.
    common = set(pm.get("Common oxidation states") or [])
    every = set(pm.get("Oxidation states") or []) | common
    blue_obelisk = {int(s) for s in (ka.get("oxidation") or "").split(",") if s.strip()}
    if blue_obelisk - every:
        report(z, symbol, f"oxidation: kalzium {sorted(blue_obelisk)}, pymatgen {sorted(every)}")
    oxidation_source = "pymatgen"
    if not every and blue_obelisk:
        every, oxidation_source = blue_obelisk, "kalzium"
    row.values["StableOxidationStates"] = oxidation_text(common)
    row.values["OxidationStates"] = oxidation_text(every - common)
    if every:
        row.sources.setdefault(oxidation_source, []).append("oxidation")

    # Electron configuration: the one most sources give (bodr and kalzium hold one
    # repository and count once); ties go to the earlier source.
    configurations = []
    for source, text in (
        ("bodr", bo.get("electronicConfiguration")),
        ("kalzium", ka.get("electronicConfiguration")),
        ("libelemental", le.get("Electron configuration")),
        ("pymatgen", pm.get("Electronic structure")),
    ):
        configuration = parse_configuration(text, core_electrons)
        if configuration is None:
            continue
        core, subshells = configuration
        electrons = core_electrons.get(core, 0) + sum(count for _, _, count in subshells)
        if electrons != z:
            report(z, symbol, f"configuration: {source} {text!r} holds {electrons} electrons, ignored")
            continue
        if source == "kalzium" and configurations and configurations[0][0] == "bodr":
            if configuration != configurations[0][1]:
                report(z, symbol, "configuration: bodr and kalzium differ, bodr kept")
            continue
        configurations.append((source, configuration))
    chosen_configuration = None
    if configurations:
        votes = [sum(c == other for _, other in configurations) for _, c in configurations]
        source, chosen_configuration = configurations[votes.index(max(votes))]
        if len({c for _, c in configurations}) > 1:
            listed = ", ".join(f"{s} {configuration_text(c)}" for s, c in configurations)
            report(z, symbol, f"configuration: {listed} -> {configuration_text(chosen_configuration)}")
        row.sources.setdefault(source, []).append("configuration")
    for index, (label, count) in enumerate(orbital_groups(z, symbol, chosen_configuration), 1):
        row.values[f"OrbitalLabel{index}"] = label
        row.values[f"ElectronCount{index}"] = str(count)

    # Chinese name: gperiodic's catalogue (the only one with the proper characters of
    # 104-109), keyed by an English name; kalzium's catalogue as the cross-check.
    english = [bo.get("name"), pm.get("Name"), le.get("Name")]
    name = next((n for n in map(names.get, english) if n), "")
    other = next((n for n in map(kalzium_names.get, english) if n), "")
    if not name:
        raise ValueError(f"no Chinese name for {z} ({english})")
    if other != name:
        report(z, symbol, f"name: gperiodic {name}, kalzium {other}")
    row.set("ElementName", Candidate("gperiodic", name), "name")

    row.values["SpareInteger"] = "0"
    row.values["SpareText"] = ""
    for field in TEXT_FIELDS:
        if re.search(r"[\t,\r\n]", row.values[field]):
            raise ValueError(f"{field} of {z} holds a TAB, comma or line break")
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=Path,
                        default=Path(__file__).resolve().parent.parent / "Data" / "elements.tsv")
    arguments = parser.parse_args()

    bodr = load_blue_obelisk(BODR_XML)
    kalzium = load_blue_obelisk(KALZIUM_XML)
    pymatgen = load_pymatgen(PYMATGEN_JSON)
    libelemental = load_libelemental()
    names = Catalogue(GPERIODIC_MO)
    kalzium_names = Catalogue(KALZIUM_MO)
    core_electrons = {entry["symbol"]: z for z, entry in bodr.items()}

    lines = ["\t".join(FIELDS + ["Source"])]
    for z in range(1, LAST_ELEMENT + 1):
        row = build_row(z, bodr, kalzium, pymatgen, libelemental, names, kalzium_names,
                        core_electrons)
        lines.append("\t".join([row.values[f] for f in FIELDS] + [row.source_text()]))
    arguments.output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {arguments.output} ({LAST_ELEMENT} elements)", file=sys.stderr)


if __name__ == "__main__":
    main()
