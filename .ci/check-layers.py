#!/usr/bin/env python3
"""Fails when the project's own CMake targets link each other, directly or through a third.

Reads the dependency graph that `cmake --graphviz=FILE` writes and prints the first cycle found
among the targets, as the chain of links that closes it.
"""
import re
import sys

NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]*)"\s*,\s*shape\s*=\s*(\w+)')
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"')
# Imported and external libraries cannot link back to the project's targets.
EXTERNAL_SHAPES = {"septagon"}


def read_graph(path):
    names, links = {}, {}
    with open(path, encoding="utf-8") as graph:
        for line in graph:
            node = NODE.match(line)
            if node:
                node_id, label, shape = node.groups()
                if shape not in EXTERNAL_SHAPES and "::" not in label and "/" not in label:
                    names[node_id] = label
                continue
            edge = EDGE.match(line)
            # A target's build step that reads its own file shows as a link to itself.
            if edge and edge.group(1) != edge.group(2):
                links.setdefault(edge.group(1), set()).add(edge.group(2))
    return {names[source]: sorted(names[target] for target in targets if target in names)
            for source, targets in links.items() if source in names} | \
        {name: [] for node_id, name in names.items() if node_id not in links}


def find_cycle(graph):
    state = {}
    path = []

    def visit(target):
        state[target] = "open"
        path.append(target)
        for linked in graph.get(target, []):
            if state.get(linked) == "open":
                return path[path.index(linked):] + [linked]
            if linked not in state:
                cycle = visit(linked)
                if cycle:
                    return cycle
        path.pop()
        state[target] = "done"
        return None

    for target in sorted(graph):
        if target not in state:
            cycle = visit(target)
            if cycle:
                return cycle
    return None


def main():
    if len(sys.argv) != 2:
        print("usage: check-layers.py GRAPHVIZ_FILE", file=sys.stderr)
        return 2
    graph = read_graph(sys.argv[1])
    if not graph:
        print("No targets in " + sys.argv[1], file=sys.stderr)
        return 2
    cycle = find_cycle(graph)
    if cycle:
        print("Targets link each other: " + " -> ".join(cycle), file=sys.stderr)
        return 1
    print("Layers: no cycle among %d targets" % len(graph))
    return 0


if __name__ == "__main__":
    sys.exit(main())
