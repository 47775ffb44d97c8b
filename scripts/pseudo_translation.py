#!/usr/bin/env python3
"""Writes a pseudo-translation: every text of the given .ts file, translated as itself in square
brackets ("Open" -> "[Open]"). A window shown with it tells at a glance which of its texts went
through the translation and which did not. Usage: pseudo_translation.py <in.ts> <out.ts>"""
import sys
import xml.etree.ElementTree as ET


def main(source: str, target: str) -> None:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "qaa")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        translation.text = "[" + text + "]"
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
